#pragma once
// The in-level read-outs and driving controls added to the gameplay UI: the
// countdown with its time bar, the damage read-out, the coin balance, the
// gas and reverse pedals and the steering arrows.
namespace bc {
class GameObject;
class GameplayController;
class Timer;
}  // namespace bc

namespace bc::scenes {

// The clock, its time bar (the controller's "TimeSlider") and the hurry warning.
void BuildCountdownReadout(GameObject& gameplayUi, GameplayController& gp, Timer& timer);
void BuildDrivingHud(GameObject& gameplayUi);

}  // namespace bc::scenes
