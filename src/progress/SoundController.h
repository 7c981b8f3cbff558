#pragma once
// The scene's shared one-shot sounds (button, play, win, lose, reset). Each
// clip that is set gets its own source on this object at start; a clip left
// empty leaves its source empty, and callers skip it.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class GameObject;

class SoundController : public Component {
public:
    std::shared_ptr<AudioClip> ButtonAudioClip;
    std::shared_ptr<AudioClip> PlayAudioClip;
    std::shared_ptr<AudioClip> GameWinAudioClip;
    std::shared_ptr<AudioClip> GameLoseAudioClip;
    std::shared_ptr<AudioClip> ResetAudioClip;
    // The volumes of the interface's sounds (button, play, reset; on the
    // "UI" group) and of the level's result (win, lose).
    float uiVolume = 1;
    float resultVolume = 1;

    Ref<AudioSource> ButtonAudioSource;
    Ref<AudioSource> PlayAudioSource;
    Ref<AudioSource> GameWin;
    Ref<AudioSource> GameLose;
    Ref<AudioSource> Reset;

    void Start() override;

    void ButtonSound();
    void PlayButtonSound();
    // A stopped, non-looping source for `clip` on `object`.
    static AudioSource& CreateAudioSource(std::shared_ptr<AudioClip> clip, GameObject& object);

    // Plays a source if it is set (a scene may leave a clip empty).
    static void PlayIfSet(const Ref<AudioSource>& source);
};

}  // namespace bc
