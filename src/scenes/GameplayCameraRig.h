#pragma once
// The gameplay scene's two views of the vehicle: the chase camera outside
// and a helmet camera at the driver's eye, toggled by the camera rig on each
// vehicle, with the on-screen switch button and the arrow that guides the
// player in the outside view.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Vector3.h"

namespace bc {
class GameplayController;
}

namespace bc::scenes {

// Call once the vehicles, the main camera and the in-level controls are built.
void BuildGameplayCameraRigs(Scene& scene, GameplayController& gp, GameObject& mainCamera, GameObject& gameplayUi);

// Where the driver's eyes are in a vehicle's own frame: behind its steering
// wheel at the roof line of its cab (the highest box of its body), or a
// seated driver's height over the wheel of a vehicle that has no cab;
// without a steering wheel, on the left of the cab towards the windscreen.
Vector3 DriverEyePoint(const GameObject& vehicle);

}  // namespace bc::scenes
