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

void EnsureClickSound() { UiClickSound::EnsureExists(AudioClips::ButtonClick(), SoundLevels::kClick); }

}  // namespace bc::scenes
