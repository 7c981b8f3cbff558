#pragma once
// The driving tutorial of the first level, as the gameplay scene carries it.
namespace bc {
class GameObject;
class GameplayController;
class Scene;
class Timer;
}  // namespace bc

namespace bc::scenes {

// Whether this run of "Gameplay" teaches the controls: the first level while
// the player has not yet finished any level (no stars stored for any).
bool TutorialWanted(int playedLevel, int levelCount);

// Adds the tutorial under the in-level HUD: its steps start when the player
// has closed the objective screen. Call after every HUD control exists.
void BuildGameplayTutorial(GameObject& gameplayUi, GameplayController& gp, Timer& countdown);

}  // namespace bc::scenes
