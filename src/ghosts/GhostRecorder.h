#pragma once
// Records the player's run while the level's clock runs: the chassis and
// wheel poses every sample interval of the clock, the clock at each
// checkpoint, and at the finish offers the run to the ghost library, which
// keeps it when it beats the stored best. Room for the longest run the
// level allows is made at the start, so recording allocates nothing after.
#include <array>
#include <cstddef>

#include "ghosts/GhostRun.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class GameplayController;

class GhostRecorder : public Component {
public:
    Ref<GameplayController> gameplay;

    void Start() override;
    void LateUpdate() override;

    const GhostRun& run() const { return run_; }

private:
    void Sample(float clock);
    void Passed();
    void Completed();

    GhostRun run_;
    Ref<GameObject> vehicle_;
    std::array<Ref<GameObject>, GhostRun::kMostWheels> wheels_;
    std::size_t capacity_ = 0;  // samples made room for
    float nextSample_ = 0;
    bool recording_ = false;  // the vehicle is known and the run has not ended
    bool overflowed_ = false;  // the run outlasted its room: not kept
    bool untimed_ = false;  // the clock was held for a while: not kept
};

}  // namespace bc
