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
#include "platform/kits/SkyGradient.h"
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

// One light set-up: the sun (or moon), the air and the sky that go with it.
struct Daylight {
    const char* name;
    Color sun;
    float intensity;
    Vector3 direction;  // the way the light travels
    Color ambient, fog;
    float fogDensity;
    LightShadows shadows;
    // A sky of its own, `horizon` rising to `zenith` under the "_Tint" the
    // time line gives it meanwhile; without, the environment's sky.
    bool ownSky = false;
    Color horizon, zenith, tint;
};

// Dawn and dusk are the environment's day with the sun low: dawn in the east,
// a cool, pale, misty morning under a lilac sky with a rose horizon; dusk in
// the west, a deep orange evening with a glowing horizon under a darkening
// violet sky, warm light and long shadows. Night is moonlight.
std::array<Daylight, 4> DaylightsOf(const EnvironmentLook& l) {
    const Color dawnGlow{1.0f, 0.8f, 0.72f, 1}, dawnCool{0.78f, 0.84f, 1.0f, 1}, duskGlow{1.0f, 0.46f, 0.2f, 1};
    Daylight dawn{"Dawn",
                  Color::Lerp(l.sunColor, dawnGlow, 0.8f),
                  l.sunIntensity * 0.75f,
                  {-0.88f, -0.28f, 0.38f},
                  l.ambientColor * dawnCool * 1.05f,
                  Color::Lerp(l.fogColor, {0.86f, 0.83f, 0.9f, 1}, 0.7f),
                  l.fogDensity * 2.2f,
                  LightShadows::Soft};
    dawn.ownSky = true;
    dawn.horizon = {1.0f, 0.8f, 0.74f, 1};
    dawn.zenith = {0.52f, 0.6f, 0.86f, 1};
    dawn.tint = EnviornmentSelection::kDawnTint;
    Daylight day{"Day",          l.sunColor, l.sunIntensity, l.sunDirection,
                 l.ambientColor, l.fogColor, l.fogDensity,   LightShadows::Soft};
    Daylight dusk{"Dusk",
                  Color::Lerp(l.sunColor, duskGlow, 0.92f),
                  l.sunIntensity * 0.62f,
                  {0.9f, -0.16f, 0.4f},
                  l.ambientColor * Color::Lerp(Color::white(), {1.0f, 0.62f, 0.5f, 1}, 0.6f) * 0.7f,
                  Color::Lerp(l.fogColor, {0.85f, 0.5f, 0.32f, 1}, 0.7f),
                  l.fogDensity * 1.2f,
                  LightShadows::Soft};
    dusk.ownSky = true;
    dusk.horizon = {1.0f, 0.52f, 0.24f, 1};
    dusk.zenith = {0.3f, 0.24f, 0.46f, 1};
    dusk.tint = EnviornmentSelection::kDuskTint;
    Daylight night{"Night",
                   {0.6f, 0.7f, 1.0f, 1},
                   0.45f,
                   {0.25f, -0.8f, 0.5f},
                   {0.16f, 0.19f, 0.3f, 1},
                   {0.035f, 0.045f, 0.085f, 1},
                   0.009f,
                   LightShadows::None};
    return {dawn, day, dusk, night};
}

// Under cloud the sky is a grey as bright as the air low down, darker
// overhead, seen through the rain tint and the grey air SkyAtmosphere makes.
std::shared_ptr<Texture> OvercastSky(const EnvironmentLook& l, const SkyAtmosphere& air) {
    const float bright = (l.fogColor.r + l.fogColor.g + l.fogColor.b) / 3;
    const float grey = (air.rainFog.r + air.rainFog.g + air.rainFog.b) / 3;
    const Color cloud = air.rainFog * (bright / grey);  // the rain's grey, as bright as the air
    const Color fog = Color::Lerp(l.fogColor, cloud, 0.7f);
    return SkyGradient(fog, EnviornmentSelection::kRainTint, cloud * 1.05f, cloud * 0.72f);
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
    // Over the road a few metres ahead, high and wide enough that the pool
    // runs from the bumper to well down the road.
    for (const Beam& b : {Beam{"Headlight", {0, 3.4f, 6.5f}, 23, 2.5f}}) {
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
    if (d.ownSky) air.sky = SkyGradient(d.fog, d.tint, d.horizon, d.zenith);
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

// The snowy courses' wet weather: a blizzard blown across the road over the
// usual snowfall, under cloud. No drops on the screen, no thunder.
GameObject& BuildSnowstorm(Scene& scene, GameplayController& gp) {
    GameObject& o = scene.CreateObject("Snowstorm");
    auto& weather = o.AddComponent<Weather>();
    weather.thickensFog = false;  // the air is SkyAtmosphere's
    weather.overcast = true;
    weather.Set(WeatherKind::Snow, 1);
    if (ParticleSystem* flakes = weather.particles()) {
        ReadableSnow(*flakes, 1);
        flakes->emissionRate = 1300;
        flakes->maxParticles = 4000;
        flakes->startSize = 0.13f;
        flakes->startSpeed = 3.5f;
        flakes->gravity = {4.5f, -1.6f, 1.5f};  // the wind drives it sideways
        flakes->lifetime = 4.5f;
    }
    AddHeadlights(o, gp);
    o.SetActive(false);
    return o;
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
    atmosphere.overcastSky = OvercastSky(look, atmosphere);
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
    // Where snow lies, the wet weather comes down as snow.
    selection.RainyEffect.push_back(look.weather == WeatherKind::Snow ? &BuildSnowstorm(scene, gp)
                                                                      : &BuildRain(scene, gp));

    // The night view waits on the camera, off, for a night draw.
    auto& nightView = camera.AddComponent<SkyDayNightCamera>();
    const Daylight night = DaylightsOf(look)[3];
    nightView.nightAmbient = night.ambient;
    nightView.nightFog = night.fog;
    nightView.nightFogDensity = night.fogDensity;
    nightView.SetEnabled(false);
}

}  // namespace bc::scenes
