/*
 * Puts the looping ambience and weather sources on one object, beside the LevelSounds that holds
 * pointers to them and to the controller.
 */
#include "scenes/GameplayLevelSounds.h"

#include "levelplay/LevelSounds.h"
#include "menus/EnviornmentSelection.h"
#include "platform/audio/AudioClips.h"
#include "platform/core/GameObject.h"
#include "scenes/SceneSounds.h"

namespace bc::scenes {

void BuildGameplayLevelSounds(Scene& scene, GameplayController& gp, int playedLevel) {
    Scene::BuildScope build(scene);
    GameObject& o = scene.CreateObject("LevelSounds");
    auto& sounds = o.AddComponent<LevelSounds>();
    sounds.gameplay = &gp;
    // The level index picks the environment and that picks the clip, so levels sharing an
    // environment share a bed.
    sounds.bed = &AddLoop(o, "Ambience", AudioClips::EnvironmentBed(EnviornmentSelection::EnvironmentOf(playedLevel)));
    sounds.bedVolume = SoundLevels::kBed;
    sounds.weather = &AddWeatherSounds(o);
}

}  // namespace bc::scenes
