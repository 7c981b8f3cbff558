#pragma once
// The ghost of the course's best run in the gameplay scene: its recorder,
// its racer and the split read-out on the HUD ("GameplayUI/GhostSplit").
namespace bc {
class GameplayController;
class Scene;
}  // namespace bc

namespace bc::scenes {

void BuildGameplayGhost(Scene& scene, GameplayController& gp);

}  // namespace bc::scenes
