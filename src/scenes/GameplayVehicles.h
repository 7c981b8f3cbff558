#pragma once
// Every vehicle of the game in the gameplay scene, in garage order, each
// switched off until the gameplay controller picks the stored one.
namespace bc {
class DamageManager;
class GameObject;
class GameplayController;
class Scene;
}  // namespace bc

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc::scenes {

// Puts the finish camera behind the vehicle the level starts with, looking
// at it, once the gameplay controller has chosen it.
class FinishCameraRig : public Component {
public:
    Ref<GameplayController> gameplay;
    void LateUpdate() override;

private:
    bool placed_ = false;
};

// Gives the damage manager the smoke of the vehicle the level starts with,
// once the gameplay controller has chosen it: the manager switches it on.
class DamageSmokeLink : public Component {
public:
    Ref<GameplayController> gameplay;
    Ref<DamageManager> damage;
    void LateUpdate() override;

private:
    bool linked_ = false;
};

// Builds them under "Vehicles" and lists them in `gp.Vehicles`; the finish
// camera is what each vehicle's collision detector switches on at the finish.
void BuildGameplayVehicles(Scene& scene, GameplayController& gp, GameObject& finishCamera);

}  // namespace bc::scenes
