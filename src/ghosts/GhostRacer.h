#pragma once
// The ghost of the best run of this course: it drives with the level's
// clock, drawn translucent, and at each checkpoint the HUD shows the time
// against it for two seconds ("−1.4 s" green: ahead; "+0.8 s" red: behind).
// The ghost of the player's own vehicle is raced when there is one, else the
// best ghost of another vehicle on the same course. It has no body and no
// collider: nothing of the run, its scoring or its physics changes.
#include <cstddef>
#include <optional>

#include "ghosts/GhostModel.h"
#include "ghosts/GhostRun.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class GameplayController;

class GhostRacer : public Component {
public:
    static constexpr float kSplitSeconds = 2;  // scaled time the split stays up

    Ref<GameplayController> gameplay;
    Ref<GameObject> splitPanel;  // on the HUD, holding splitText; off while no split shows
    Ref<Text> splitText;

    void Start() override;
    void LateUpdate() override;

    bool shown() const { return model_.root.get() != nullptr; }
    // Hides or shows the ghost's model for this run only (screenshots).
    void SetModelVisible(bool visible);
    void SetModelOpacity(float opacity) { model_.SetOpacity(opacity); }
    const GhostRun* run() const { return run_ ? &*run_ : nullptr; }
    // The ghost's chassis now (the origin when none is shown).
    Vector3 position() const;
    // Seconds behind (positive) or ahead of the ghost at the last checkpoint.
    std::optional<float> lastSplit() const { return lastSplit_; }

    // The split as the HUD writes it: "−1.4 s", "+0.8 s".
    static void FormatSplit(float seconds, char (&out)[16]);

private:
    void Passed();
    void Place(float clock);
    void ShowSplit(bool on);

    std::optional<GhostRun> run_;
    GhostModel model_;
    std::size_t cursor_ = 0;  // sample at or before the clock
    std::size_t passed_ = 0;  // checkpoints passed in this run
    std::optional<float> lastSplit_;
    float splitUntil_ = 0;  // scaled time
    bool splitShown_ = false;
};

}  // namespace bc
