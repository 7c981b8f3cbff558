#include "platform/kits/SkyAtmosphere.h"

#include "platform/kits/DaylightSetup.h"
#include "platform/kits/SkyDayNightCamera.h"
#include "platform/kits/Weather.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace bc {

SkyAtmosphere::Air SkyAtmosphere::Now() const {
    Air air{ambient, fogColor, fogDensity};
    if (const DaylightSetup* d = DaylightSetup::current()) air = {d->ambient, d->fogColor, d->fogDensity};
    // The night view outranks the set-ups: a rainy night has no light
    // set-up on, and must still be night.
    if (const SkyDayNightCamera* n = SkyDayNightCamera::current())
        air = {n->nightAmbient, n->nightFog, n->nightFogDensity};
    if (Weather::overcastNow()) {
        // Overcast: less light and none of it coloured, a grey of the same
        // brightness as the air, thicker.
        const float bright = (air.fogColor.r + air.fogColor.g + air.fogColor.b) / 3;
        const float rainBright = (rainFog.r + rainFog.g + rainFog.b) / 3;
        const float lit = (air.ambient.r + air.ambient.g + air.ambient.b) / 3;
        air.ambient = Color::Lerp(air.ambient, rainFog * (lit / rainBright), 0.6f) * rainLight;
        air.fogColor = Color::Lerp(air.fogColor, rainFog * (bright / rainBright), 0.7f);
        air.fogDensity *= rainFogFactor;
    }
    air.ambient.a = air.fogColor.a = 1;
    return air;
}

void SkyAtmosphere::Apply() {
    const Air air = Now();
    RenderSettings::fog = air.fogDensity > 0;
    RenderSettings::ambientLight = air.ambient;
    RenderSettings::fogColor = air.fogColor;
    RenderSettings::fogDensity = air.fogDensity;
    // The night view draws a sky of its own.
    if (SkyDayNightCamera::current()) return;
    const DaylightSetup* setup = DaylightSetup::current();
    if (Weather::overcastNow() && overcastSky) ApplySky(overcastSky);
    else if (setup && setup->sky) ApplySky(setup->sky);
    else ApplySky(nullptr);
}

void SkyAtmosphere::ApplySky(const std::shared_ptr<Texture>& wanted) {
    const std::shared_ptr<Material>& sky = RenderSettings::skybox;
    if (!sky) return;
    // A sky chosen since (another environment's) keeps its own panorama.
    if (sky != sky_) {
        sky_ = sky;
        ownSky_ = sky->GetTexture("_MainTex");
    }
    const std::shared_ptr<Texture>& panorama = wanted ? wanted : ownSky_;
    if (panorama && sky->GetTexture("_MainTex") != panorama) sky->SetTexture("_MainTex", panorama);
}

}  // namespace bc
