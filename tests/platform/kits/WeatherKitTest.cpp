// The weather and sky kits: rain's drops on the screen, and the air that
// follows whichever light set-up, night view and rain are on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Presentation.h"
#include "platform/core/Random.h"
#include "platform/kits/DaylightSetup.h"
#include "platform/kits/SkyAtmosphere.h"
#include "platform/kits/SkyDayNightCamera.h"
#include "platform/kits/Weather.h"
#include "platform/kits/WeatherScreenDrops.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

// Most tests here build a small scene by hand and then drive it, either through whole engine
// frames or by stepping one component directly. They share global state: the random source, the
// quality level, the render settings and the static weather queries. So each test sets what it
// depends on before it builds the objects that read it. Rain has particles and lens drops only
// while a Presentation::ShownScope is alive, which is why some tests open with one and one
// pointedly does not.
class WeatherKit : public test::EngineTest {
protected:
    Scene& scene() { return engine.activeScene(); }
    // Steps the component directly, with no engine frame, so nothing else in the scene runs
    // between the seeding and the result. 90 frames of 1/30 s make 3 s of drops. The drops are
    // copied out, so two runs can be compared after the component has gone on or another has been
    // made.
    std::vector<WeatherScreenDrops::Drop> RunDrops(std::uint64_t seed, int frames) {
        Random::InitState(seed);
        auto& drops = scene().CreateObject("Drops").AddComponent<WeatherScreenDrops>();
        for (int i = 0; i < frames; ++i) drops.Step(1 / 30.0f);
        return {drops.drops().begin(), drops.drops().end()};
    }
    // Drops falling within `radius` of the camera, across the ground, after
    // `seconds` of rain shaped as the gameplay scene shapes it, at `quality`.
    std::size_t RainNearCamera(int quality, float radius, float seconds) {
        // The level is set before the rain exists and is left in place on return; the caller puts
        // the old one back.
        QualitySettings::SetQualityLevel(quality);
        GameObject& cam = scene().CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        auto& rain = scene().CreateObject("Rain").AddComponent<Weather>();
        rain.Set(WeatherKind::Rain, 1);
        ParticleSystem* drops = rain.particles();
        // Without a ShownScope there are no particles to count. The zero then fails the caller's
        // check on its reference count.
        if (!drops) return 0;
        drops->boxSize = {34, 0, 34};  // a scene reshapes the kit's rain after setting it
        drops->emissionRate = 1800;
        drops->maxParticles = 3200;
        // The product is truncated to whole frames: 2 s gives 120.
        for (int i = 0; i < int(seconds * 60); ++i) engine.Frame(1 / 60.0f);
        std::size_t near = 0;
        // The camera was given no position, so distances are measured from the origin. Height is
        // ignored: a drop at x 6, z 5 counts within radius 8, since 36 + 25 = 61 is at most 64.
        for (const auto& p : drops->particles()) {
            const float dx = p.position.x, dz = p.position.z;
            if (dx * dx + dz * dz <= radius * radius) ++near;
        }
        // Counting has to be over by now, as the particles go with the rain. Both objects are
        // removed, and a frame run, so that the next measurement does not find a second camera or
        // a second rain.
        GameObject::Destroy(rain.gameObject());
        GameObject::Destroy(cam);
        engine.Frame(1 / 60.0f);
        return near;
    }
};

TEST_F(WeatherKit, RainBringsDropsOnTheScreenThatComeAndGoWithoutAllocating) {
    const Presentation::ShownScope shown;  // rain is drawn
    GameObject& cam = scene().CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    auto& rain = scene().CreateObject("Rain").AddComponent<Weather>();
    rain.Set(WeatherKind::Rain, 1);
    ASSERT_NE(rain.particles(), nullptr);
    WeatherScreenDrops* drops = rain.screenDrops();
    ASSERT_NE(drops, nullptr);
    EXPECT_TRUE(Weather::raining());
    // Two seconds of warm-up let the buffers reach their working size. Addresses and capacity are
    // noted only after that, so growth at the start is not held against the ten seconds that
    // follow.
    for (int i = 0; i < 120; ++i) engine.Frame(1 / 60.0f);
    EXPECT_GT(drops->liveDrops(), 5);
    EXPECT_FALSE(drops->batch.indices.empty()) << "the drops are in the lens overlay";
    EXPECT_GT(rain.particles()->particleCount(), 100u) << "rain falls round the camera";
    const auto* vertices = drops->batch.vertices.data();
    const auto* indices = drops->batch.indices.data();
    const std::size_t particleRoom = rain.particles()->particles().capacity();
    const float firstX = drops->drops()[0].x;
    for (int i = 0; i < 600; ++i) engine.Frame(1 / 60.0f);
    EXPECT_EQ(drops->batch.vertices.data(), vertices) << "the overlay's buffers are reused";
    EXPECT_EQ(drops->batch.indices.data(), indices);
    EXPECT_EQ(rain.particles()->particles().capacity(), particleRoom);
    EXPECT_NE(drops->drops()[0].x, firstX) << "drops dry off and new ones land";

    rain.gameObject().SetActive(false);
    EXPECT_FALSE(Weather::raining());
    EXPECT_FALSE(drops->isActiveAndEnabled());
    rain.gameObject().SetActive(true);
    EXPECT_TRUE(Weather::raining());
    EXPECT_TRUE(drops->isActiveAndEnabled()) << "switched back on, the rain carries on";
    EXPECT_TRUE(rain.particles()->isPlaying());
}

TEST_F(WeatherKit, UnseenRainFallsNowhereButStillCountsAsRain) {
    // No ShownScope is open here, which is what separates this from the test above.
    auto& rain = scene().CreateObject("Rain").AddComponent<Weather>();
    rain.Set(WeatherKind::Rain, 1);
    EXPECT_EQ(rain.particles(), nullptr);
    EXPECT_EQ(rain.screenDrops(), nullptr);
    EXPECT_TRUE(Weather::raining()) << "the air still turns to rain";
}

TEST_F(WeatherKit, TheRunsSeedDecidesWhereDropsLandWithoutTouchingTheGamesDraws) {
    const auto a = RunDrops(5, 90);
    // Taken straight after 90 steps, this must equal the first draw after a fresh seeding with 5.
    // Had the drops drawn even once from the game's source, it would be a later number of the
    // sequence.
    const float gameDraw = Random::value();
    Random::InitState(5);
    EXPECT_EQ(gameDraw, Random::value()) << "the drops drew nothing from the game's source";
    const auto b = RunDrops(5, 90), c = RunDrops(6, 90);
    // Compares slot by slot and exactly, with no tolerance, because equal seeds and equal steps
    // must repeat the same arithmetic. The loop runs over x's length, so y must be at least as
    // long.
    auto same = [](const auto& x, const auto& y) {
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i].x != y[i].x || x[i].y != y[i].y || x[i].life != y[i].life) return false;
        return true;
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c));
}

// Each layer gets its own distinct colours and starts switched off, so an exact match tells which
// layer is in charge. Now() is asked right after each switch, with no frame between, so its answer
// must come from what is on at that moment.
TEST_F(WeatherKit, AirFollowsTheSetUpThenTheNightViewThenRainInAnyOrder) {
    auto& air = scene().CreateObject("Air").AddComponent<SkyAtmosphere>();
    air.ambient = {0.5f, 0.5f, 0.5f, 1};
    air.fogColor = {0.8f, 0.8f, 0.9f, 1};
    air.fogDensity = 0.004f;
    GameObject& dusk = scene().CreateObject("Dusk");
    auto& duskAir = dusk.AddComponent<DaylightSetup>();
    duskAir.ambient = {0.4f, 0.3f, 0.2f, 1};
    duskAir.fogColor = {0.9f, 0.5f, 0.3f, 1};
    duskAir.fogDensity = 0.005f;
    dusk.SetActive(false);
    GameObject& cam = scene().CreateObject("Camera");
    auto& night = cam.AddComponent<SkyDayNightCamera>();
    night.SetEnabled(false);
    GameObject& rainObject = scene().CreateObject("Rain");
    rainObject.AddComponent<Weather>().Set(WeatherKind::Rain, 1);
    rainObject.SetActive(false);

    EXPECT_EQ(air.Now().ambient, air.ambient);
    dusk.SetActive(true);
    EXPECT_EQ(air.Now().fogColor, duskAir.fogColor);
    night.SetEnabled(true);
    EXPECT_EQ(air.Now().ambient, night.nightAmbient) << "night outranks the set-up";
    // A rainy night: the set-up goes off, the rain comes on; still night, and darker.
    rainObject.SetActive(true);
    // Rain came on before this set-up goes off, so its leaving must disturb neither the night nor
    // the rain.
    dusk.SetActive(false);
    const SkyAtmosphere::Air rainyNight = air.Now();
    EXPECT_LT(rainyNight.ambient.b, night.nightAmbient.b);
    EXPECT_GT(rainyNight.fogDensity, night.nightFogDensity);
    // The three channels together stay under 0.3, an average below 0.1 each.
    EXPECT_LT(rainyNight.fogColor.r + rainyNight.fogColor.g + rainyNight.fogColor.b, 0.3f);
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(RenderSettings::ambientLight, rainyNight.ambient) << "applied every frame";
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity, rainyNight.fogDensity);
    // The night view gives back the sky it covered, unless another was set meanwhile.
    auto day = Material::Create(ShaderKind::Sky);
    // The night view is still on, so this sky is itself one set meanwhile: switching off must
    // leave it, and switching on again then has it to cover.
    RenderSettings::skybox = day;
    night.SetEnabled(false);
    night.SetEnabled(true);
    EXPECT_NE(RenderSettings::skybox, day);
    night.SetEnabled(false);
    EXPECT_EQ(RenderSettings::skybox, day);
    night.SetEnabled(true);
    auto other = Material::Create(ShaderKind::Sky);
    RenderSettings::skybox = other;
    night.SetEnabled(false);
    EXPECT_EQ(RenderSettings::skybox, other);
}

// Cloud, from rain or a snowstorm, puts the sky's overcast panorama up over
// whatever the light set-up or the sky itself shows, gives it back when it
// clears, greys the light and lays the dust.
TEST_F(WeatherKit, CloudGreysTheSkyAndTheLightAndLaysTheDust) {
    const Presentation::ShownScope shown;  // dust and rain are drawn
    GameObject& cam = scene().CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    auto own = Texture::FromPixels(1, 1, {Color32{10, 20, 200, 255}});
    auto dawnSky = Texture::FromPixels(1, 1, {Color32{200, 120, 150, 255}});
    auto overcast = Texture::FromPixels(1, 1, {Color32{120, 120, 120, 255}});
    auto sky = Material::Create(ShaderKind::Sky);
    // The sky material stays the same throughout; the cloud and the set-up change only its main
    // texture, which the steps below compare by pointer.
    sky->SetTexture("_MainTex", own);
    RenderSettings::skybox = sky;
    auto& air = scene().CreateObject("Air").AddComponent<SkyAtmosphere>();
    air.ambient = {0.3f, 0.4f, 0.6f, 1};
    air.overcastSky = overcast;
    GameObject& dawn = scene().CreateObject("Dawn");
    dawn.AddComponent<DaylightSetup>().sky = dawnSky;
    dawn.SetActive(false);
    auto& dust = scene().CreateObject("Dust").AddComponent<Weather>();
    dust.Set(WeatherKind::Dust, 1);
    GameObject& rain = scene().CreateObject("Rain");
    rain.AddComponent<Weather>().Set(WeatherKind::Rain, 1);
    rain.SetActive(false);
    GameObject& storm = scene().CreateObject("Snowstorm");
    auto& snow = storm.AddComponent<Weather>();
    snow.overcast = true;
    snow.Set(WeatherKind::Snow, 1);
    storm.SetActive(false);

    // The order of the rows matters, as each starts from the state the last one left. Rows three
    // to five go from rain straight to a snowstorm and then clear, so dawn's sky must return even
    // after the cloud changed its cause. Only rain stops the dust; the snowstorm greys the sky but
    // lets it blow.
    const struct {
        bool dawn, rain, storm;
        std::shared_ptr<Texture> sky;
        bool dustBlows;
    } steps[] = {{false, false, false, own, true},     {true, false, false, dawnSky, true},
                 {true, true, false, overcast, false}, {true, false, true, overcast, true},
                 {true, false, false, dawnSky, true},  {false, false, false, own, true}};
    for (const auto& step : steps) {
        dawn.SetActive(step.dawn);
        rain.SetActive(step.rain);
        storm.SetActive(step.storm);
        engine.Frame(1 / 60.0f);
        const std::string what =
            std::string(step.dawn ? "dawn" : "day") + (step.rain ? ", rain" : "") + (step.storm ? ", snowstorm" : "");
        EXPECT_EQ(sky->GetTexture("_MainTex"), step.sky) << what;
        EXPECT_EQ(Weather::overcastNow(), step.rain || step.storm) << what;
        EXPECT_EQ(dust.particles()->isPlaying(), step.dustBlows) << what;
        const Color a = air.Now().ambient;
        if (step.rain || step.storm) {
            // Blue exceeds red by 0.3 in the air's own ambient, so under cloud the gap must fall
            // below 0.15.
            EXPECT_LT(a.b - a.r, (air.ambient.b - air.ambient.r) * 0.5f) << what;
        }
    }
}

// A drop on the lens reads as water: a bright glint of the sky near its top,
// clear-through, lighter low down than along its dark top edge.
TEST_F(WeatherKit, AScreenDropHasAGlintAndIsLighterBelowThanAbove) {
    Random::InitState(3);
    auto& drops = scene().CreateObject("Drops").AddComponent<WeatherScreenDrops>();
    RenderSettings::ambientLight = {0.5f, 0.5f, 0.5f, 1};
    for (int i = 0; i < 20; ++i) drops.Step(1 / 30.0f);
    ASSERT_GT(drops.liveDrops(), 0);
    const auto& v = drops.batch.vertices;
    ASSERT_FALSE(v.empty());
    // The first drop: its centre, then its rim from the right going round.
    float brightest = 0, glintAlpha = 0;
    // The alpha is kept together with the brightest vertex, so both checks below speak of the same
    // point. Pure white sums to 3, so 2.7 means an average of 0.9 a channel.
    for (const OverlayVertex& p : v)
        if (p.r + p.g + p.b > brightest) brightest = p.r + p.g + p.b, glintAlpha = p.a;
    EXPECT_GT(brightest, 2.7f) << "a white glint";
    EXPECT_GT(glintAlpha, 0.5f);
    // Must match the number of rim points the drops are built with. With 12, the top is a quarter
    // of the way round at v[4] and the bottom three quarters round at v[10].
    constexpr int kRim = 12;
    const OverlayVertex &top = v[1 + kRim / 4], &bottom = v[1 + 3 * kRim / 4];
    EXPECT_GT(bottom.r + bottom.g + bottom.b, 2 * (top.r + top.g + top.b));
    EXPECT_LT(v[0].a, 0.5f) << "the middle lets the view through";
}

TEST_F(WeatherKit, RainFallsAsThickRoundThePlayerAtEveryQuality) {
    const Presentation::ShownScope shown;
    const int before = QualitySettings::GetQualityLevel();
    // Level 3 is the reference for the others. If it counts 200 drops within 8 of the camera,
    // every other level must count more than 150 and fewer than 270.
    const std::size_t full = RainNearCamera(3, 8, 2);
    ASSERT_GT(full, 100u);
    for (int quality : {0, 1, 2, 4, 5}) {
        SCOPED_TRACE(quality);
        const std::size_t near = RainNearCamera(quality, 8, 2);
        EXPECT_GT(float(near), 0.75f * float(full)) << "a lower budget gives up far drops, not near ones";
        EXPECT_LT(float(near), 1.35f * float(full));
    }
    // Changed while it rains (the settings screen), the rain follows.
    QualitySettings::SetQualityLevel(3);
    GameObject& cam = scene().CreateObject("Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>();
    auto& rain = scene().CreateObject("Rain").AddComponent<Weather>();
    rain.Set(WeatherKind::Rain, 1);
    rain.particles()->boxSize = {34, 0, 34};
    engine.Frame(1 / 60.0f);
    EXPECT_FLOAT_EQ(rain.particles()->boxSize.x, 34);
    QualitySettings::SetQualityLevel(0);
    engine.Frame(1 / 60.0f);
    // 17 by 17 is 289 against 1156 for 34 by 34, so a quarter of the drops keeps the same
    // thickness.
    EXPECT_FLOAT_EQ(rain.particles()->boxSize.x, 17) << "a quarter of the drops over a quarter of the ground";
    QualitySettings::SetQualityLevel(3);
    engine.Frame(1 / 60.0f);
    // The size must come back in full: scaling has to start from the shape the scene gave, not
    // from the 17 already reduced.
    EXPECT_FLOAT_EQ(rain.particles()->boxSize.x, 34);
    QualitySettings::SetQualityLevel(before);
}

}  // namespace
}  // namespace bc
