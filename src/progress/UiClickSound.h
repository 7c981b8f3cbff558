#pragma once
// The click of every button press: one sound source in the persistent
// scene, so a press that changes scenes is still heard to its end. It plays
// after the button's own actions, unless they made an interface sound of
// their own (a SoundController sound: the play chirp, the reset swoosh) or
// the button has a click of its own (ButtonClickSound): one sound a press.
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class Button;

class UiClickSound : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    Ref<AudioSource> audio;  // made at wake, on the "UI" group

    // Makes the one click of the running engine if there is none.
    static void EnsureExists(std::shared_ptr<AudioClip> clip, float volume);
    // An interface sound started (SoundController's): during a press, that
    // press needs no click.
    static void MarkPlayed();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Click(Button& pressed);

private:
    static inline std::uint64_t markedPress_ = 0;  // Button::presses when last marked
};

}  // namespace bc
