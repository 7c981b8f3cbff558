#pragma once
// A click sound for whatever control sits on its object: a button's press,
// or a change of a drop-down, slider or toggle.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace bc {

class ButtonClickSound : public Component {
public:
    std::shared_ptr<AudioClip> Clip;
    std::string Mixer = "Effects";  // the mixer group it plays through
    float volume = 1;  // of the sound source it makes
    Event<>::Action Action;  // the click handler it registered
    Ref<AudioSource> Audio;  // made at start

    BC_MESSAGES(ButtonClickSound, {"ProduceSound", &ButtonClickSound::ProduceSound})

    void Start() override;
    void ProduceSound();
};

}  // namespace bc
