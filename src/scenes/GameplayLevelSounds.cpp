#include "scenes/GameplayLevelSounds.h"

#include "levelplay/LevelSounds.h"
#include "menus/EnviornmentSelection.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "scenes/SceneSounds.h"

namespace bc::scenes {
namespace {

AudioSource& Bed(GameObject& parent, const char* name, std::shared_ptr<AudioClip> clip) {
    AudioSource& source = parent.CreateChild(name).AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.volume = 0;  // LevelSounds sets it from the first frame
    return source;
}

}  // namespace

void BuildGameplayLevelSounds(Scene& scene, GameplayController& gp, int playedLevel) {
    Scene::BuildScope build(scene);
    GameObject& o = scene.CreateObject("LevelSounds");
    auto& sounds = o.AddComponent<LevelSounds>();
    sounds.gameplay = &gp;
    sounds.bed = &Bed(o, "Ambience", AudioClips::EnvironmentBed(EnviornmentSelection::EnvironmentOf(playedLevel)));
    sounds.rain = &Bed(o, "RainSound", AudioClips::Rain());
    sounds.wind = &Bed(o, "WindSound", AudioClips::Wind());
    sounds.bedVolume = SoundLevels::kBed;
    sounds.rainVolume = SoundLevels::kRain;
    sounds.windVolume = SoundLevels::kWind;
}

}  // namespace bc::scenes
