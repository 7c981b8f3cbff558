#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Presentation.h"
#include "platform/core/Scene.h"
#include "platform/kits/SkyGradient.h"
#include "platform/kits/Weather.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {
namespace {

// The sky shows the environment's horizon colour low down (a warm haze in
// the canyon) and its tint overhead, instead of a grey mix of fog and tint.
std::shared_ptr<Texture> HorizonRamp(const EnvironmentLook& look) {
    return SkyGradient(look.fogColor, look.skyTint * (1 / kSkyExposure), look.horizonColor, look.skyTint);
}

Light& SunOf(Scene& scene) {
    std::vector<Light*> lights;
    scene.FindObjectsOfType<Light>(lights, true);
    for (Light* l : lights)
        if (l->type == LightType::Directional) return *l;
    GameObject& sun = scene.CreateObject("Sun");
    return sun.AddComponent<Light>();
}

}  // namespace

// The weather kit's snow is a fine powder that is lost against a pale sky
// and white slopes. On the snowy courses the flakes are bigger, thicker and
// fall a little faster, and they fill the air from the road up to well above
// the camera (the kit hangs the emitter 12 m over it).
void ReadableSnow(ParticleSystem& flakes, float intensity) {
    flakes.startSize = 0.17f;
    flakes.startSpeed = 2.0f;
    flakes.gravity = {0, -0.5f, 0};
    flakes.spread = 0.3f;
    flakes.boxSize = {46, 24, 46};
    flakes.lifetime = 6;
    flakes.emissionRate = 600 * intensity;
    flakes.maxParticles = 3000;
    flakes.startColor = {1, 1, 1, 1};
    flakes.endColor = {1, 1, 1, 0.8f};
}

void SnowAheadFlakes(ParticleSystem& flakes, float intensity) {
    flakes.ApplyPreset(ParticlePreset::Snow);
    ReadableSnow(flakes, intensity);
    flakes.boxSize = {36, 12, 30};
    flakes.lifetime = 4;
    flakes.emissionRate = 500 * intensity;
    flakes.maxParticles = 2000;
}

namespace {

constexpr const char* kSnowAhead = "SnowAhead";

GameObject* MainCameraOf(Scene& scene) {
    std::vector<Camera*> cameras;
    scene.FindObjectsOfType<Camera>(cameras, true);
    for (Camera* c : cameras)
        if (c->gameObject().CompareTag("MainCamera")) return &c->gameObject();
    return nullptr;
}

// A vehicle at speed outruns snow that falls around the camera: it is past
// the flakes before they come down into view. A second emitter rides on the
// camera and drops flakes into the stretch of road just ahead, where the
// driver looks.
void SnowAhead(GameObject& camera, float intensity) {
    GameObject& o = camera.CreateChild(kSnowAhead);
    o.transform().SetLocalPosition(kSnowAheadOfCamera);
    SnowAheadFlakes(o.AddComponent<ParticleSystem>(), intensity);
}

void ApplyWeather(const EnvironmentLook& look, Scene& scene) {
    // The weather kit scales the fog density it saw first; a fresh one per
    // look keeps a second look in the same scene from inheriting the first.
    if (Weather* old = scene.FindObjectOfType<Weather>(true)) {
        old->Set(WeatherKind::Clear);
        old->SetEnabled(false);
        GameObject::Destroy(old->gameObject());
    }
    GameObject* camera = MainCameraOf(scene);
    if (Transform* ahead = camera ? camera->transform().Find(kSnowAhead) : nullptr)
        GameObject::Destroy(ahead->gameObject());
    RenderSettings::fogDensity = look.fogDensity;
    if (look.weather == WeatherKind::Clear || look.weatherIntensity <= 0) return;
    Weather& weather = scene.CreateObject("Weather").AddComponent<Weather>();
    weather.Set(look.weather, look.weatherIntensity);
    if (look.weather != WeatherKind::Snow) return;
    if (ParticleSystem* flakes = weather.particles()) ReadableSnow(*flakes, look.weatherIntensity);
    if (camera && Presentation::Shown()) SnowAhead(*camera, look.weatherIntensity);  // nothing to see headless
}

}  // namespace

std::shared_ptr<Material> EnvironmentSky(const EnvironmentLook& look) {
    // Painted for a mid-grey "_Tint" at the sky kit's exposure, so the
    // daylight looks' tints brighten, warm or darken it from there.
    const Color neutral{0.5f, 0.5f, 0.5f, 0.5f};
    auto sky = Material::Create(ShaderKind::Sky, neutral);
    sky->name = "Sky " + look.name;
    sky->SetColor("_Tint", neutral);
    sky->SetFloat("_Exposure", kSkyExposure);
    sky->SetTexture("_MainTex", SkyGradient(look.fogColor, neutral, look.horizonColor, look.skyTint));
    return sky;
}

void ApplyEnvironment(const EnvironmentLook& look, Scene& scene) {
    Scene::BuildScope scope(scene);
    RenderSettings::fog = look.fogDensity > 0;
    RenderSettings::fogColor = look.fogColor;
    RenderSettings::ambientLight = look.ambientColor;
    auto sky = Material::Create(ShaderKind::Sky, look.skyTint);
    sky->name = "Sky " + look.name;
    sky->SetColor("_Tint", look.skyTint);
    sky->SetTexture("_MainTex", HorizonRamp(look));
    sky->SetFloat("_Exposure", 1);
    RenderSettings::skybox = sky;

    Light& sun = SunOf(scene);
    sun.type = LightType::Directional;
    sun.color = look.sunColor;
    sun.intensity = look.sunIntensity;
    sun.transform().SetRotation(Quaternion::LookRotation(look.sunDirection.Normalized()));

    ApplyWeather(look, scene);
}

}  // namespace bc::scenes
