#include "platform/kits/SkyDayNightCamera.h"

#include "platform/core/Registry.h"
#include "platform/kits/SkyGradient.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"

namespace bc {

std::shared_ptr<Material> SkyDayNightCamera::NightSky() const {
    // Deep blue overhead, a little lighter where the fog meets the land.
    const Color neutral{0.5f, 0.5f, 0.5f, 0.5f};
    const auto dome = SkyGradient(nightFog, neutral, nightFog * 1.4f, Color{0.012f, 0.02f, 0.06f, 1});
    auto sky = Material::Create(ShaderKind::Sky, neutral);
    sky->name = "Sky night";
    sky->SetColor("_Tint", neutral);
    sky->SetFloat("_Exposure", kSkyExposure);
    sky->SetTexture("_MainTex", dome);
    return sky;
}

const SkyDayNightCamera* SkyDayNightCamera::current() {
    const auto& all = Registry<SkyDayNightCamera>::all();
    return all.empty() ? nullptr : all.front();
}

void SkyDayNightCamera::OnEnable() {
    Registry<SkyDayNightCamera>::Add(this);
    daySky_ = RenderSettings::skybox;
    nightSky_ = NightSky();
    RenderSettings::skybox = nightSky_;
}

void SkyDayNightCamera::OnDisable() {
    Registry<SkyDayNightCamera>::Remove(this);
    // Only give the sky back if the night sky is still up: another sky set
    // meanwhile stays.
    if (nightSky_ && RenderSettings::skybox == nightSky_) RenderSettings::skybox = daySky_;
    nightSky_.reset();
    daySky_.reset();
}

}  // namespace bc
