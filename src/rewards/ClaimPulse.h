#pragma once
// Swells and shrinks its object gently, on game time: the claimable day's
// icon, name and amount beat so the eye finds them.
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace bc {

class ClaimPulse : public Component {
public:
    float Amount = 0.08f;  // fraction of the size added at the top of a beat
    float Period = 0.9f;  // seconds of game time per beat

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Vector3 base_{1, 1, 1};
    float phase_ = 0;
};

}  // namespace bc
