#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/kits/Weather.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {
namespace {

// The sky shader fades from the fog colour at the horizon to the tint
// overhead and multiplies a panorama over that (times 1.6). This ramp makes
// the band along the horizon show the environment's own horizon colour, a
// warm haze in the canyon, and leaves the upper sky as tinted.
std::shared_ptr<Texture> HorizonRamp(const EnvironmentLook& look) {
    constexpr int kRows = 32;
    constexpr float kNeutral = 1.0f / 1.6f;
    auto ratio = [](float horizon, float fog) { return Mathf::Clamp01(horizon / (1.6f * std::max(fog, 0.02f))); };
    const Color atHorizon{ratio(look.horizonColor.r, look.fogColor.r), ratio(look.horizonColor.g, look.fogColor.g),
                          ratio(look.horizonColor.b, look.fogColor.b), 1};
    std::vector<Color32> pixels;
    for (int y = 0; y < kRows; ++y) {
        const float up = (float(y) + 0.5f) / kRows * 2 - 1;  // the shader's v = up * 0.5 + 0.5
        const float t = Mathf::SmoothStep(0, 1, up / 0.45f);
        const Color c = Color::Lerp(atHorizon, {kNeutral, kNeutral, kNeutral, 1}, up <= 0 ? 0 : t);
        pixels.insert(pixels.end(), 4, c.ToBytes());
    }
    auto tex = Texture::FromPixels(4, kRows, std::move(pixels));
    tex->wrapMode = WrapMode::Clamp;
    tex->mipmaps = false;
    return tex;
}

Light& SunOf(Scene& scene) {
    std::vector<Light*> lights;
    scene.FindObjectsOfType<Light>(lights, true);
    for (Light* l : lights)
        if (l->type == LightType::Directional) return *l;
    GameObject& sun = scene.CreateObject("Sun");
    return sun.AddComponent<Light>();
}

void ApplyWeather(const EnvironmentLook& look, Scene& scene) {
    // The weather kit scales the fog density it saw first; a fresh one per
    // look keeps a second look in the same scene from inheriting the first.
    if (Weather* old = scene.FindObjectOfType<Weather>(true)) {
        old->Set(WeatherKind::Clear);
        old->SetEnabled(false);
        GameObject::Destroy(old->gameObject());
    }
    RenderSettings::fogDensity = look.fogDensity;
    if (look.weather == WeatherKind::Clear || look.weatherIntensity <= 0) return;
    scene.CreateObject("Weather").AddComponent<Weather>().Set(look.weather, look.weatherIntensity);
}

}  // namespace

void ApplyEnvironment(const EnvironmentLook& look, Scene& scene) {
    Scene::BuildScope scope(scene);
    RenderSettings::fog = look.fogDensity > 0;
    RenderSettings::fogColor = look.fogColor;
    RenderSettings::ambientLight = look.ambientColor;
    auto sky = Material::Create(ShaderKind::Sky, look.skyTint);
    sky->name = "Sky " + look.name;
    sky->SetColor("_Tint", look.skyTint);
    sky->SetTexture("_MainTex", HorizonRamp(look));
    RenderSettings::skybox = sky;

    Light& sun = SunOf(scene);
    sun.type = LightType::Directional;
    sun.color = look.sunColor;
    sun.intensity = look.sunIntensity;
    sun.transform().SetRotation(Quaternion::LookRotation(look.sunDirection.Normalized()));

    ApplyWeather(look, scene);
}

}  // namespace bc::scenes
