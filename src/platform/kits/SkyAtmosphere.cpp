#include "platform/kits/SkyAtmosphere.h"

#include "platform/kits/DaylightSetup.h"
#include "platform/kits/SkyDayNightCamera.h"
#include "platform/kits/Weather.h"
#include "platform/render/RenderSettings.h"

namespace bc {

SkyAtmosphere::Air SkyAtmosphere::Now() const {
    Air air{ambient, fogColor, fogDensity};
    if (const DaylightSetup* d = DaylightSetup::current()) air = {d->ambient, d->fogColor, d->fogDensity};
    // The night view outranks the set-ups: a rainy night has no light
    // set-up on, and must still be night.
    if (const SkyDayNightCamera* n = SkyDayNightCamera::current())
        air = {n->nightAmbient, n->nightFog, n->nightFogDensity};
    if (Weather::raining()) {
        // Overcast: less light, a grey of the same brightness as the air, thicker.
        const float bright = (air.fogColor.r + air.fogColor.g + air.fogColor.b) / 3;
        const float rainBright = (rainFog.r + rainFog.g + rainFog.b) / 3;
        air.ambient = air.ambient * rainLight;
        air.fogColor = Color::Lerp(air.fogColor, rainFog * (bright / rainBright), 0.7f);
        air.fogDensity *= rainFogFactor;
    }
    air.ambient.a = air.fogColor.a = 1;
    return air;
}

void SkyAtmosphere::Apply() const {
    const Air air = Now();
    RenderSettings::fog = air.fogDensity > 0;
    RenderSettings::ambientLight = air.ambient;
    RenderSettings::fogColor = air.fogColor;
    RenderSettings::fogDensity = air.fogDensity;
}

}  // namespace bc
