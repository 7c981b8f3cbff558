/*
 * Fits game objects with audio sources and click components, taking each clip from AudioClips and
 * its loudness from SoundLevels, so the mix can be changed without touching the scenes that call
 * in here.
 */
#include "scenes/SceneSounds.h"

#include "platform/audio/AudioClips.h"
#include "progress/ButtonClickSound.h"
#include "progress/UiClickSound.h"

namespace bc::scenes {

AudioSource& AddMusic(GameObject& o) {
    auto& music = o.AddComponent<AudioSource>();
    music.clip = AudioClips::Music();
    music.loop = true;
    music.playOnAwake = true;
    music.mixerGroup = "Music";
    music.volume = SoundLevels::kMusic;
    return music;
}

void AddClickSound(GameObject& control) {
    auto& click = control.AddComponent<ButtonClickSound>();
    click.Clip = AudioClips::ButtonClick();
    click.Mixer = "UI";
    click.volume = SoundLevels::kClick;
}

void SetInterfaceSounds(SoundController& sound) {
    sound.ButtonAudioClip = AudioClips::ButtonClick();
    sound.PlayAudioClip = AudioClips::Play();
    sound.uiVolume = SoundLevels::kClick;
    sound.resultVolume = SoundLevels::kResult;
}

AudioSource& AddLoop(GameObject& parent, const char* name, std::shared_ptr<AudioClip> clip) {
    AudioSource& source = parent.CreateChild(name).AddComponent<AudioSource>();
    // `clip` came in by value, so the source takes over that reference instead of adding another.
    source.clip = std::move(clip);
    // Silent at the start; AddWeatherSounds hands the full levels to WeatherSounds as rainVolume
    // and windVolume instead of setting them here.
    source.volume = 0;
    return source;
}

WeatherSounds& AddWeatherSounds(GameObject& o) {
    auto& weather = o.AddComponent<WeatherSounds>();
    // Rain and wind each get a child with its own source, so the two can sound together at
    // different levels.
    weather.rain = &AddLoop(o, "RainSound", AudioClips::Rain());
    weather.wind = &AddLoop(o, "WindSound", AudioClips::Wind());
    weather.rainVolume = SoundLevels::kRain;
    weather.windVolume = SoundLevels::kWind;
    return weather;
}

void EnsureClickSound() { UiClickSound::EnsureExists(AudioClips::ButtonClick(), SoundLevels::kClick); }

}  // namespace bc::scenes
