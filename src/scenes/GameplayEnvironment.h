#pragma once
// The objects the environment set-up of "Gameplay" switches: the four
// environment roots (the played course's props go into its own), their
// skies, the snowfall, the four light set-ups of the day, the rain, the
// sky kit's night view on the camera, and the EnviornmentSelection that
// picks among them when the level starts.
#include "levelplay/GameplayController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace bc::scenes {

// `terrain` is the played course's land (null when there is none), whose
// `Props` move to the played environment's root;
// `playedLevel` is the level the scene was built for, `levelCount` the
// number of levels.
void BuildGameplayEnvironment(Scene& scene, GameObject& camera, GameplayController& gp, GameObject* terrain,
                              int playedLevel, int levelCount);

}  // namespace bc::scenes
