#pragma once
// Drives the current vehicle through a level like a careful player: steers
// the virtual axes towards the next live gate, then the finish, and brakes
// for turns. It is an input source like the keyboard: it only sets
// "Horizontal" and "Vertical" (and backs out when stuck), nothing else.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace bc {

class GameplayController;
class Transform;

class Autopilot : public Component {
public:
    mutable Ref<GameplayController> gameplay;  // found in the scene when not set
    bool engaged = false;

    float cruiseSpeed = 13.0f;  // m/s on straights
    float cornerSpeed = 5.0f;  // m/s through a turn of `sharpTurn` degrees or more
    float sharpTurn = 70.0f;  // degrees off the nose
    float fullLockAngle = 30.0f;  // degrees off the nose that need full steering
    float stuckSpeed = 0.8f;  // m/s: below this while pushing counts as stuck
    float stuckSeconds = 2.0f;  // scaled time stuck before backing out
    float reverseSeconds = 1.5f;  // scaled time spent backing out

    void Engage(bool on);
    void Update() override;

    // Where it is heading now; false when there is nothing to drive to.
    bool CurrentTarget(Vector3& target) const;
    // The autopilot of the active scene, made on first use.
    static Autopilot& Of(class Scene& scene);
    // Whether an autopilot is driving now (other input sources stand aside).
    static bool Driving();

    void OnDestroy() override;

private:
    GameplayController* Gameplay() const;
    void Feed(float steer, float throttle);
    void TakeWheel(GameObject* vehicle);
    void HandBack();

    // The vehicle driven while engaged, and the input source it read before.
    Ref<GameObject> driven_;
    bool drivenWasMobile_ = false;
    float stuckFor_ = 0;
    float reversingFor_ = 0;
    float reverseSteer_ = 0;
};

}  // namespace bc
