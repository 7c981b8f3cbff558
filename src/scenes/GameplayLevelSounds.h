#pragma once
// The level's world sounds: the played environment's ambience bed, the rain
// and the wind, looping on one object whose LevelSounds sets their levels
// from the weather and silences them (and the engine) while play stands still.
#include "levelplay/GameplayController.h"
#include "platform/core/Scene.h"

namespace bc::scenes {

void BuildGameplayLevelSounds(Scene& scene, GameplayController& gp, int playedLevel);

}  // namespace bc::scenes
