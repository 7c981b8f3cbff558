#pragma once
// A clap of thunder on cue: a scene event calls ThunderStorm().
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class Thunderstorm : public Component {
public:
    Ref<AudioSource> thunder;

    BC_MESSAGES(Thunderstorm, {"ThunderStorm", &Thunderstorm::ThunderStorm})

    // Plays `thunder` from the start.
    void ThunderStorm();
};

}  // namespace bc
