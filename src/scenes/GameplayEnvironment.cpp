#include "scenes/GameplayEnvironment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "levelplay/Headlights.h"
#include "menus/EnviornmentSelection.h"
#include "menus/Thunderstorm.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Presentation.h"
#include "platform/kits/DaylightSetup.h"
#include "platform/kits/SkyAtmosphere.h"
#include "platform/kits/SkyDayNightCamera.h"
#include "platform/kits/Weather.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "scenes/SceneSounds.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {
namespace {

constexpr std::array<const char*, kEnvironmentCount> kEnvironmentNames{"Forest", "Snow", "Dirt", "Canyon"};

// One light set-up: the sun (or moon) and the air that goes with it.
struct Daylight {
    const char* name;
    Color sun;
    float intensity;
    Vector3 direction;  // the way the light travels
    Color ambient, fog;
    float fogDensity;
    LightShadows shadows;
};

// Dawn and dusk are the environment's day with the sun low in the east or
// west and the light and haze gone warm; night is moonlight.
std::array<Daylight, 4> DaylightsOf(const EnvironmentLook& l) {
    const Color dawnGlow{1.0f, 0.62f, 0.45f, 1}, duskGlow{1.0f, 0.48f, 0.26f, 1};
    return {{
        {"Dawn",
         Color::Lerp(l.sunColor, dawnGlow, 0.85f),
         l.sunIntensity * 0.7f,
         {-0.85f, -0.3f, 0.42f},
         l.ambientColor * Color::Lerp(Color::white(), dawnGlow, 0.35f) * 0.8f,
         Color::Lerp(l.fogColor, dawnGlow, 0.5f),
         l.fogDensity * 1.4f,
         LightShadows::Soft},
        {"Day", l.sunColor, l.sunIntensity, l.sunDirection, l.ambientColor, l.fogColor, l.fogDensity,
         LightShadows::Soft},
        {"Dusk",
         Color::Lerp(l.sunColor, duskGlow, 0.9f),
         l.sunIntensity * 0.6f,
         {0.85f, -0.22f, 0.45f},
         l.ambientColor * Color::Lerp(Color::white(), duskGlow, 0.45f) * 0.7f,
         Color::Lerp(l.fogColor, duskGlow, 0.55f),
         l.fogDensity * 1.3f,
         LightShadows::Soft},
        {"Night",
         {0.6f, 0.7f, 1.0f, 1},
         0.45f,
         {0.25f, -0.8f, 0.5f},
         {0.16f, 0.19f, 0.3f, 1},
         {0.035f, 0.045f, 0.085f, 1},
         0.009f,
         LightShadows::None},
    }};
}

// A pool of light on the road ahead of the driven vehicle, wide enough that
// the next cones and gate show in the dark. One light: on the software
// rasteriser every point light is paid on every lit pixel.
void AddHeadlights(GameObject& setup, GameplayController& gp) {
    auto& lights = setup.AddComponent<Headlights>();
    lights.gameplay = &gp;
    struct Beam {
        const char* name;
        Vector3 offset;
        float range, intensity;
    };
    for (const Beam& b : {Beam{"Headlight", {0, 2.4f, 12}, 20, 2.6f}}) {
        GameObject& o = setup.CreateChild(b.name);
        auto& light = o.AddComponent<Light>();
        light.type = LightType::Point;
        light.color = {1.0f, 0.94f, 0.8f, 1};
        light.intensity = b.intensity;
        light.range = b.range;
        light.shadows = LightShadows::None;
        lights.pools.push_back({&light, b.offset});
    }
}

GameObject& BuildLightSetup(GameObject& parent, const Daylight& d) {
    GameObject& o = parent.CreateChild(d.name);
    auto& sun = o.AddComponent<Light>();
    sun.type = LightType::Directional;
    sun.color = d.sun;
    sun.intensity = d.intensity;
    sun.shadows = d.shadows;
    o.transform().SetRotation(Quaternion::LookRotation(d.direction.Normalized()));
    auto& air = o.AddComponent<DaylightSetup>();
    air.ambient = d.ambient;
    air.fogColor = d.fog;
    air.fogDensity = d.fogDensity;
    o.SetActive(false);
    return o;
}

GameObject& BuildSnowfall(Scene& scene, const EnvironmentLook& snowLook) {
    GameObject& o = scene.CreateObject("Snowfall");
    const float intensity = snowLook.weatherIntensity > 0 ? snowLook.weatherIntensity : 1.0f;
    auto& weather = o.AddComponent<Weather>();
    weather.thickensFog = false;
    weather.Set(WeatherKind::Snow, intensity);
    if (ParticleSystem* flakes = weather.particles()) ReadableSnow(*flakes, intensity);
    if (Presentation::Shown()) {  // nothing to see headless
        auto& ahead = o.CreateChild("SnowAhead").AddComponent<ParticleSystem>();
        SnowAheadFlakes(ahead, intensity);
        weather.ahead = &ahead;
        weather.aheadOffset = kSnowAheadOfCamera;
    }
    o.SetActive(false);
    return o;
}

// The kit's rain is a drizzle that is lost against a grey sky: a downpour
// of longer, brighter streaks reads as rain at a glance.
void HeavyRain(ParticleSystem& drops) {
    drops.emissionRate = 1800;
    drops.maxParticles = 3200;
    // A quality level that thins the particles gets thicker streaks, so the
    // downpour covers as much of the view with fewer of them.
    drops.startSize = 0.05f / std::sqrt(std::max(QualitySettings::current().particleScale, 0.1f));
    drops.startSpeed = 16;
    drops.stretch = 0.1f;
    drops.boxSize = {34, 0, 34};
    drops.startColor = {0.8f, 0.85f, 0.95f, 0.75f};
    drops.endColor = {0.8f, 0.85f, 0.95f, 0.55f};
}

GameObject& BuildRain(Scene& scene, GameplayController& gp) {
    GameObject& o = scene.CreateObject("Rain");
    auto& weather = o.AddComponent<Weather>();
    weather.thickensFog = false;  // the air is SkyAtmosphere's
    weather.Set(WeatherKind::Rain, 1);
    if (ParticleSystem* drops = weather.particles()) HeavyRain(*drops);
    AddHeadlights(o, gp);
    auto& thunder = o.AddComponent<AudioSource>();
    thunder.clip = AudioClips::Thunder();
    thunder.mixerGroup = "Effects";
    thunder.volume = SoundLevels::kThunder;
    o.AddComponent<Thunderstorm>().thunder = &thunder;
    o.SetActive(false);
    return o;
}

}  // namespace

void BuildGameplayEnvironment(Scene& scene, GameObject& camera, GameplayController& gp, GameObject* terrain,
                              int playedLevel, int levelCount) {
    Scene::BuildScope build(scene);
    const int played = EnviornmentSelection::EnvironmentOf(playedLevel);
    std::array<EnvironmentLook, kEnvironmentCount> looks;
    for (int e = 0; e < kEnvironmentCount; ++e) looks[std::size_t(e)] = LoadEnvironment(e);
    const EnvironmentLook& look = looks[std::size_t(played)];

    GameObject& holder = scene.CreateObject("EnviornmentSelection");
    auto& selection = holder.AddComponent<EnviornmentSelection>();
    selection.levelCount = levelCount;
    selection.MainCam = &camera;

    // Only the played course has land, so only the played environment's
    // root holds props.
    GameObject& environments = scene.CreateObject("Environments");
    auto& atmosphere = environments.AddComponent<SkyAtmosphere>();
    atmosphere.ambient = look.ambientColor;
    atmosphere.fogColor = look.fogColor;
    atmosphere.fogDensity = look.fogDensity;
    for (int e = 0; e < kEnvironmentCount; ++e) {
        const EnvironmentLook& l = looks[std::size_t(e)];
        GameObject& root = environments.CreateChild(kEnvironmentNames[std::size_t(e)]);
        // What grows and lies about the land is its environment's: the
        // played course's props move here (the ground itself, its collider
        // and walls, stays with the course).
        if (Transform* props = e == played && terrain ? terrain->transform().Find("Props") : nullptr)
            props->SetParent(&root.transform(), true);
        // Dust blows in the canyon; snow is the snowfall's own switch.
        if (l.weather != WeatherKind::Clear && l.weather != WeatherKind::Snow && l.weatherIntensity > 0) {
            auto& w = root.CreateChild("Weather").AddComponent<Weather>();
            w.thickensFog = false;
            w.Set(l.weather, l.weatherIntensity);
        }
        selection.Environment.push_back(&root);
        selection.skyBox.push_back(EnvironmentSky(l));
    }
    selection.snow = &BuildSnowfall(scene, looks[1]);

    GameObject& timeLine = scene.CreateObject("TimeLine");
    for (const Daylight& d : DaylightsOf(look)) selection.TimeLineLights.push_back(&BuildLightSetup(timeLine, d));
    if (GameObject* night = selection.TimeLineLights.back().get()) AddHeadlights(*night, gp);
    selection.RainyEffect.push_back(&BuildRain(scene, gp));

    // The night view waits on the camera, off, for a night draw.
    auto& nightView = camera.AddComponent<SkyDayNightCamera>();
    const Daylight night = DaylightsOf(look)[3];
    nightView.nightAmbient = night.ambient;
    nightView.nightFog = night.fog;
    nightView.nightFogDensity = night.fogDensity;
    nightView.SetEnabled(false);
}

}  // namespace bc::scenes
