#pragma once
// The in-level read-outs and driving controls added to the gameplay UI: the
// damage read-out, the coin balance, the gas and reverse pedals and the
// steering arrows.
namespace bc {
class GameObject;
}

namespace bc::scenes {

void BuildDrivingHud(GameObject& gameplayUi);

}  // namespace bc::scenes
