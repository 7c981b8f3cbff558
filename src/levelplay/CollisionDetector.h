#pragma once
// On the player's vehicle: counts knocked cones and runs the short finish
// sequence (stop, finish camera, victory effects, result) when the vehicle
// reaches the finish trigger. All delays are in scaled game time.
//
// A cone counts whatever part of the vehicle knocks it: the body's own
// colliders, the parts jointed to it (reported through VehiclePartContacts)
// and the wheels, which touch the ground by rays that no collision reports.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class GameplayController;
class WheelCollider;

class CollisionDetector : public Component {
public:
    static constexpr float kStopAfterSeconds = 1.2f;
    static constexpr float kEffectsAfterSeconds = 0.8f;
    static constexpr float kResultAfterSeconds = 1.8f;

    Ref<GameplayController> gpController;
    Ref<GameObject> SecondaryCamera;  // the finish camera
    Ref<AudioSource> Vlc;  // cone-hit sound

    BC_MESSAGES(CollisionDetector, {"VictoryEffects", &CollisionDetector::VictoryEffects},
                {"ShowVictoryEffects", &CollisionDetector::ShowVictoryEffects},
                {"LevelComplete", &CollisionDetector::LevelComplete})

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

    void VictoryEffects();
    void ShowVictoryEffects();
    void LevelComplete();

    bool finishReached() const { return finishReached_; }

private:
    void Knock(GameObject& cone);

    std::vector<Ref<WheelCollider>> wheels_;
    bool finishReached_ = false;
};

}  // namespace bc
