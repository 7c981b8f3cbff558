#pragma once
// Rain and wind that follow the weather in the air: the rain loop as heavy
// as the heaviest rain falling, the wind as strong as the snow or dust that
// blows, or as the rush of air past a moving vehicle (which the level sets).
// Both loop from the start, all around the listener, on the "Ambience"
// group; with no weather they play at nothing.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class WeatherSounds : public Component {
public:
    Ref<AudioSource> rain;  // at rainVolume in a full downpour
    Ref<AudioSource> wind;  // at windVolume in a full gale
    float rainVolume = 1;
    float windVolume = 1;
    float rush = 0;  // 0..1: wind of the vehicle's own speed

    void Start() override;
    void LateUpdate() override;

    // The weather now, 0..1 each: the heaviest rain that is on, and the
    // strongest snow or dust.
    struct Air {
        float rain = 0, wind = 0;
    };
    static Air AirNow();
    // Starts `source` as one of the world's loops (all around, "Ambience").
    static void StartAmbientLoop(AudioSource* source);
};

}  // namespace bc
