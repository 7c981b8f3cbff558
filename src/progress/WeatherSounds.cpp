/*
 * Turns the enabled weather into volumes for two loops. Start gets them playing and LateUpdate
 * then moves only their volumes, so silence never stops a loop.
 */
#include "progress/WeatherSounds.h"

#include "platform/core/Registry.h"
#include "platform/kits/Weather.h"
#include "platform/math/Mathf.h"

namespace bc {

WeatherSounds::Air WeatherSounds::AirNow() {
    Air air;
    for (const Weather* w : Registry<Weather>::all()) {
        if (!w->isActiveAndEnabled()) continue;
        const float strength = Mathf::Clamp01(w->intensity());
        // The strongest wins, not the sum: rains of 0.4 and 0.7 give 0.7.
        if (w->kind() == WeatherKind::Rain) air.rain = Mathf::Max(air.rain, strength);
        if (w->kind() == WeatherKind::Snow || w->kind() == WeatherKind::Dust) air.wind = Mathf::Max(air.wind, strength);
    }
    return air;
}

void WeatherSounds::StartAmbientLoop(AudioSource* source) {
    if (!source) return;
    source->loop = true;
    source->spatialBlend = 0;
    source->mixerGroup = "Ambience";
    if (!source->isPlaying()) source->Play();
}

void WeatherSounds::Start() {
    StartAmbientLoop(rain.get());
    StartAmbientLoop(wind.get());
    // Sets the volumes at once, so the loops do not wait for the first LateUpdate.
    LateUpdate();
}

void WeatherSounds::LateUpdate() {
    const Air air = AirNow();
    if (AudioSource* s = rain.get()) s->volume = rainVolume * air.rain;
    if (AudioSource* s = wind.get()) s->volume = windVolume * Mathf::Max(air.wind, Mathf::Clamp01(rush));
}

}  // namespace bc
