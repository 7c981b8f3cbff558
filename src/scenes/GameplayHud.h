#pragma once
// The in-level read-outs and driving controls added to the gameplay UI: the
// countdown with its time bar, the damage read-out, the coin balance, the
// gas and reverse pedals and the steering arrows, and the look of the HUD's
// controls.
#include "platform/math/Vector2.h"
#include "scenes/HudControlSprites.h"

namespace bc {
class Button;
class EventTrigger;
class GameObject;
class GameplayController;
class Timer;
}  // namespace bc

namespace bc::scenes {

// Gives `o` the control's painted look, swapped for the pressed one while
// held, and the trigger its press and release act on.
EventTrigger& HeldControl(GameObject& o, HudControl look);
// A round icon button (pause, reset) of the HUD.
Button& IconButton(GameObject& parent, const char* name, HudControl icon, Vector2 anchor, Vector2 position);

// The clock, its time bar (the controller's "TimeSlider") and the hurry warning.
void BuildCountdownReadout(GameObject& gameplayUi, GameplayController& gp, Timer& timer);
void BuildDrivingHud(GameObject& gameplayUi);
// The word under the clock that Reset shows while there is no gate to go
// back to (off until then).
GameObject& BuildResetHint(GameObject& gameplayUi);

}  // namespace bc::scenes
