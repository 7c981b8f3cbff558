// The environment set-up on the assembled "Gameplay" scene: the real
// environment roots, skies, light set-ups, rain and camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levelplay/Headlights.h"
#include "menus/EnviornmentSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Presentation.h"
#include "platform/core/Random.h"
#include "platform/kits/SkyDayNightCamera.h"
#include "platform/kits/Weather.h"
#include "platform/kits/WeatherScreenDrops.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "scenes/AllScenes.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The order is the environment index: EnvironmentOf returns a position in this list, and the
// checks for e == 1 below mean Snow.
const char* const kRoots[] = {"Forest", "Snow", "Dirt", "Canyon"};

// Runs the assembled scene against a preference store of its own, so the level chosen by one test
// never reaches the next. Load picks the level, seeds the draw and builds the scene; the tests
// then read the result through Find and the returned selection.
class GameplayEnvironment : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        PlayerPrefs::Bind(store.get());
        // Scenes are loaded by name, so they have to be registered before Load runs.
        scenes::RegisterAll();
    }
    void TearDown() override {
        // PlayerPrefs is bound to a bare pointer, so it lets go here, before the fixture and its
        // store are destroyed.
        PlayerPrefs::Bind(nullptr);
        test::EngineTest::TearDown();
    }
    // Level and seed are set before the scene loads, because the environment and its draw of phase
    // and rain are settled from them; the same pair gives the same draw again. A failed load is an
    // EXPECT since gtest's ASSERT cannot be used in a function that returns a value.
    EnviornmentSelection& Load(int level, std::uint64_t seed) {
        PlayerPrefs::SetInt("SelectedLevel", level);
        Random::InitState(seed);
        EXPECT_TRUE(engine.LoadScene("Gameplay"));
        engine.Frame(kFrame);
        return *engine.activeScene().FindObjectOfType<EnviornmentSelection>(true);
    }
    GameObject* Find(const std::string& path) { return engine.activeScene().Find(path); }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
};

class GameplayEnvironmentLevel : public GameplayEnvironment, public ::testing::WithParamInterface<int> {};

// The test does not fix what the seed draws: it reads the choice back and holds the camera, sky,
// lights and weather to it, whichever phase or rain came up.
TEST_P(GameplayEnvironmentLevel, ThePlayedPropsSitInTheEnvironmentThatIsOnAndTheLightFollowsTheDraw) {
    const int level = GetParam();
    EnviornmentSelection& sel = Load(level, 9);
    const int e = EnviornmentSelection::EnvironmentOf(level);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Find(std::string("Environments/") + kRoots[i])->activeSelf(), i == e) << kRoots[i];
    GameObject* props = Find(std::string("Environments/") + kRoots[e] + "/Props");
    ASSERT_NE(props, nullptr) << "the played course's props are its environment's";
    EXPECT_TRUE(props->activeInHierarchy());
    EXPECT_FALSE(props->children().empty());
    // Levels count from 0 but their objects from 1: level 11 stands under "Levels/Level 12".
    const GameObject* land = Find("Levels/Level " + std::to_string(level + 1) + "/Terrain");
    ASSERT_NE(land, nullptr) << "the ground stays with its course";
    EXPECT_TRUE(land->activeInHierarchy());
    EXPECT_EQ(Find("Snowfall")->activeSelf(), e == 1);

    const EnviornmentSelection::Choice& c = sel.chosen();
    const SkyDayNightCamera* night = Find("MainCamera")->GetComponent<SkyDayNightCamera>();
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->enabled(), c.phase == EnviornmentSelection::Night_);
    if (c.phase != EnviornmentSelection::Night_) { EXPECT_EQ(RenderSettings::skybox, sel.skyBox[std::size_t(e)]); }
    // The sun in use is the chosen set-up's; under rain none shines.
    const Light* sun = Light::sun();
    if (c.rain) {
        EXPECT_EQ(sun, nullptr);
    } else {
        ASSERT_NE(sun, nullptr);
        // The phase doubles as the index into the light set-ups, so the two orders have to agree.
        EXPECT_EQ(&sun->gameObject(), sel.TimeLineLights[std::size_t(c.phase)].get());
    }
    // Where snow lies the wet weather is a snowstorm, and no rain falls.
    const char* wet = e == 1 ? "Snowstorm" : "Rain";
    // The wet weather's object has to exist even on a dry draw, only switched off; the other kind
    // must be absent altogether.
    ASSERT_NE(Find(wet), nullptr) << wet;
    EXPECT_EQ(Find(wet)->activeSelf(), c.rain);
    EXPECT_EQ(Find(e == 1 ? "Rain" : "Snowstorm"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, GameplayEnvironmentLevel, ::testing::Values(0, 4, 8, 11));

TEST_F(GameplayEnvironment, ARainyNightKeepsTheNightViewDrownsTheSetUpsAndLightsTheRoadAhead) {
    const Presentation::ShownScope shown;  // the rain and its drops are drawn
    EnviornmentSelection& sel = Load(1, 3);
    // These calls replace whatever the seed drew. Rain comes after night, so the checks can tell
    // that it puts out the light set-ups yet leaves the night camera on.
    sel.TimeLine();
    sel.Night();
    sel.Rainy();
    // Half a second of frames, 30 at 1/60, for the rain to bead on the screen.
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);

    for (const auto& l : sel.TimeLineLights) EXPECT_FALSE(l->activeSelf());
    EXPECT_TRUE(Find("MainCamera")->GetComponent<SkyDayNightCamera>()->enabled());
    EXPECT_EQ(RenderSettings::skybox->GetColor("_Tint"), EnviornmentSelection::kRainTint);
    EXPECT_EQ(Light::sun(), nullptr);
    const Color a = RenderSettings::ambientLight;
    EXPECT_LT(a.r + a.g + a.b, 0.5f) << "the air is night's, and darker for the rain";
    EXPECT_TRUE(Weather::raining());
    const WeatherScreenDrops* drops = Find("Rain")->GetComponent<Weather>()->screenDrops();
    ASSERT_NE(drops, nullptr);
    EXPECT_GT(drops->liveDrops(), 0) << "rain beads on the screen";

    // The rain's headlights ride ahead of the driven vehicle.
    const Headlights* lights = Find("Rain")->GetComponent<Headlights>();
    ASSERT_NE(lights, nullptr);
    const GameObject* vehicle = lights->gameplay->currentVehicle.get();
    ASSERT_NE(vehicle, nullptr);
    for (const Headlights::Pool& p : lights->pools) {
        ASSERT_TRUE(p.light->isActiveAndEnabled());
        // Measured in the vehicle's own frame, so z is the distance ahead whichever way it faces
        // on the course.
        const Vector3 local = vehicle->transform().InverseTransformPoint(p.light->transform().position());
        EXPECT_GT(local.z, 5.0f) << "ahead of the vehicle";
    }
}

TEST_F(GameplayEnvironment, TheStormCalledByNameClapsThunder) {
    Load(1, 3);
    GameObject* rain = Find("Rain");
    // Switched on by hand, as the draw may have left it dry. The silence checked next shows that
    // the thunder comes from the message and not from the rain starting.
    rain->SetActive(true);
    const AudioSource* thunder = rain->GetComponent<AudioSource>();
    ASSERT_NE(thunder, nullptr);
    EXPECT_FALSE(thunder->isPlaying());
    rain->SendMessage("ThunderStorm");
    EXPECT_TRUE(thunder->isPlaying());
}

}  // namespace
}  // namespace bc
