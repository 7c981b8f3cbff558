#include "progress/SoundController.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "progress/UiClickSound.h"

namespace bc {
namespace {
// Returns before a component is added, so an unset clip costs the object nothing.
Ref<AudioSource> SourceFor(const std::shared_ptr<AudioClip>& clip, GameObject& object) {
    if (!clip) return {};
    return &SoundController::CreateAudioSource(clip, object);
}
}  // namespace

void SoundController::Start() {
    ButtonAudioSource = SourceFor(ButtonAudioClip, gameObject());
    PlayAudioSource = SourceFor(PlayAudioClip, gameObject());
    GameWin = SourceFor(GameWinAudioClip, gameObject());
    GameLose = SourceFor(GameLoseAudioClip, gameObject());
    Reset = SourceFor(ResetAudioClip, gameObject());
    // The button, play and reset sounds are the interface's; win and lose the level's.
    for (const Ref<AudioSource>& ui : {ButtonAudioSource, PlayAudioSource, Reset})
        if (AudioSource* s = ui.get()) {
            s->mixerGroup = "UI";
            s->volume = uiVolume;
        }
    for (const Ref<AudioSource>& result : {GameWin, GameLose})
        if (AudioSource* s = result.get()) s->volume = resultVolume;
}

void SoundController::ButtonSound() { PlayIfSet(ButtonAudioSource); }

void SoundController::PlayButtonSound() { PlayIfSet(PlayAudioSource); }

AudioSource& SoundController::CreateAudioSource(std::shared_ptr<AudioClip> clip, GameObject& object) {
    // Sources fade linearly with distance (the platform's only roll-off).
    AudioSource& source = object.AddComponent<AudioSource>();
    source.clip = std::move(clip);
    source.playOnAwake = false;
    source.loop = false;
    source.Stop();
    return source;
}

void SoundController::PlayIfSet(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) {
        s->Play();
        UiClickSound::MarkPlayed();  // the press that played it needs no click over it
    }
}

}  // namespace bc
