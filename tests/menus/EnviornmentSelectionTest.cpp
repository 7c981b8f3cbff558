/*
 * Checks how a stored level index becomes a look: environment, snow, time of day and rain. The
 * rule tests call Decide with their own random source and need no scene. The scene tests store a
 * level, seed the shared generator, build the component with its lists and run one frame, then
 * check which objects are active and what sky and tint are in use. SeedFor joins the two halves by
 * searching with Decide for a seed that gives the wanted look.
 */
#include "menus/EnviornmentSelection.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "platform/core/Random.h"
#include "platform/kits/SkyDayNightCamera.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

using Sel = EnviornmentSelection;

// `drawn` tells whether phase and rain came from the random source; if not, the level is a dry
// day.
struct LevelCase {
    int level, environment;
    bool snow, drawn;
};

// Environments change every three levels up to 8, and from 9 on it is always the fourth. Levels 0,
// 3 and 6 open an environment with a fixed day, but 9 is drawn although it opens one too. Snow
// belongs to environment 1 alone.
TEST(EnviornmentSelectionRule, LevelIndexDecidesEnvironmentSnowAndWhetherChanceDecidesTheRest) {
    const LevelCase cases[] = {
        {0, 0, false, false}, {1, 0, false, true},  {2, 0, false, true},  {3, 1, true, false},  {4, 1, true, true},
        {5, 1, true, true},   {6, 2, false, false}, {7, 2, false, true},  {8, 2, false, true},  {9, 3, false, true},
        {10, 3, false, true}, {11, 3, false, true}, {12, 3, false, true}, {40, 3, false, true},
    };
    for (const LevelCase& c : cases) {
        // Made anew for each case with the same seed, so no case depends on what the one before
        // has drawn.
        RandomSource random(7);
        const Sel::Choice choice = Sel::Decide(c.level, random);
        EXPECT_EQ(Sel::EnvironmentOf(c.level), c.environment) << c.level;
        EXPECT_EQ(choice.environment, c.environment) << c.level;
        EXPECT_EQ(choice.snow, c.snow) << c.level;
        EXPECT_EQ(choice.drawn, c.drawn) << c.level;
        if (!c.drawn) {
            EXPECT_EQ(choice.phase, Sel::Day_) << c.level;
            EXPECT_FALSE(choice.rain) << c.level;
            // A new source with the same seed gives its first number; the used one gives the same
            // only if Decide has taken nothing from it.
            EXPECT_EQ(random.NextU32(), RandomSource(7).NextU32()) << "a fixed day draws nothing: " << c.level;
        }
    }
}

TEST(EnviornmentSelectionRule, OverManySeedsEachPhaseAndRainComeUpAQuarterOfTheTimeIndependently) {
    constexpr int kStarts = 8000;
    std::array<int, 4> phases{};
    std::array<int, 4> rainByPhase{};
    int rain = 0;
    for (int seed = 1; seed <= kStarts; ++seed) {
        // A new source for each seed, because a game start makes one decision from its own seed.
        // This also tests that neighbouring seeds give unrelated results.
        RandomSource random{std::uint64_t(seed)};
        const Sel::Choice c = Sel::Decide(4, random);
        ++phases[std::size_t(c.phase)];
        rain += c.rain ? 1 : 0;
        rainByPhase[std::size_t(c.phase)] += c.rain ? 1 : 0;
    }
    // Five standard deviations of a quarter of 8000 is about 0.025.
    for (int p = 0; p < 4; ++p) {
        EXPECT_NEAR(double(phases[std::size_t(p)]) / kStarts, 0.25, 0.025) << "phase " << p;
        // Measured within each phase, so rain that favoured one phase would show even with the
        // right total. A phase has about 2000 starts and not 8000, which makes the chance spread
        // twice as wide and the margin with it.
        EXPECT_NEAR(double(rainByPhase[std::size_t(p)]) / phases[std::size_t(p)], 0.25, 0.05) << "rain in phase " << p;
    }
    EXPECT_NEAR(double(rain) / kStarts, 0.25, 0.025);
}

// The component on a small scene of its own: four environment roots with
// skies, a snow object, four light set-ups, a rain object and a camera with
// the sky kit's night view.
class EnviornmentSelectionScene : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // Has to come before Build, which stores the level through PlayerPrefs.
        PlayerPrefs::Bind(store.get());
    }
    void TearDown() override {
        // The store belongs to this fixture and is destroyed with it, so PlayerPrefs must let go
        // of it first.
        PlayerPrefs::Bind(nullptr);
        test::EngineTest::TearDown();
    }
    Sel& Build(int level, bool nightViewOn = false) {
        // Stored before the component exists, since the component takes its level from the
        // preferences and not from a field.
        PlayerPrefs::SetInt("SelectedLevel", level);
        Scene& s = engine.activeScene();
        // Holds back the component's start until the scope ends, by which time its lists are
        // filled.
        Scene::BuildScope build(s);
        Sel& sel = s.CreateObject("Selection").AddComponent<Sel>();
        for (int e = 0; e < 4; ++e) {
            sel.Environment.push_back(&s.CreateObject("Environment" + std::to_string(e)));
            auto sky = Material::Create(ShaderKind::Sky);
            // A neutral grey that differs from the tints, so a sky that was left alone can be told
            // from a tinted one.
            sky->SetColor("_Tint", Color{0.5f, 0.5f, 0.5f, 0.5f});
            sky->name = "sky" + std::to_string(e);
            sel.skyBox.push_back(sky);
        }
        // Snow starts active while the lights and the rain start inactive, so the tests see the
        // component switch things both off and on.
        snow = &s.CreateObject("Snow");
        sel.snow = snow;
        for (int i = 0; i < 4; ++i) {
            GameObject& l = s.CreateObject("Light" + std::to_string(i));
            l.SetActive(false);
            sel.TimeLineLights.push_back(&l);
        }
        rain = &s.CreateObject("Rain");
        rain->SetActive(false);
        sel.RainyEffect.push_back(rain);
        GameObject& cam = s.CreateObject("Camera");
        night = &cam.AddComponent<SkyDayNightCamera>();
        night->SetEnabled(nightViewOn);
        sel.MainCam = &cam;
        return sel;
    }
    bool LightOn(const Sel& sel, int i) const { return sel.TimeLineLights[std::size_t(i)]->activeSelf(); }
    // The first seed whose start of `level` comes out as `phase` with or without rain.
    static std::uint64_t SeedFor(int level, int phase, bool rain) {
        // There is no upper bound: the search ends only if the level can produce the look. A
        // fixed-day level asked for dusk would loop forever, so callers pass drawn levels such as
        // 2 or 10.
        for (std::uint64_t seed = 1;; ++seed) {
            RandomSource r(seed);
            const Sel::Choice c = Sel::Decide(level, r);
            // The seed is of use only because Random::InitState with the same number leads the
            // component to the same draws as this local source.
            if (c.phase == phase && c.rain == rain) return seed;
        }
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    GameObject* snow = nullptr;
    GameObject* rain = nullptr;
    SkyDayNightCamera* night = nullptr;
};

class EnviornmentSelectionFixedDay : public EnviornmentSelectionScene, public ::testing::WithParamInterface<bool> {};

TEST_P(EnviornmentSelectionFixedDay, FirstLevelOfAnEnvironmentIsASunnyDayAndLeavesTheNightViewAsConfigured) {
    const bool configured = GetParam();
    Random::InitState(3);
    Sel& sel = Build(3, configured);
    engine.Frame(1 / 60.0f);
    EXPECT_TRUE(sel.Environment[1]->activeSelf());
    EXPECT_FALSE(sel.Environment[0]->activeSelf());
    EXPECT_TRUE(snow->activeSelf()) << "the winter levels have snow";
    EXPECT_TRUE(LightOn(sel, 1));
    EXPECT_FALSE(LightOn(sel, 0) || LightOn(sel, 2) || LightOn(sel, 3));
    EXPECT_FALSE(rain->activeSelf());
    // A fixed day does not touch the night view, whichever way it was set; drawn levels do switch
    // it, as the next suite shows.
    EXPECT_EQ(night->enabled(), configured);
    // With the night view on, the sky in use is not the environment's own, so sky and tint are
    // compared only when it is off.
    if (!configured) {
        EXPECT_EQ(RenderSettings::skybox, sel.skyBox[1]);
        EXPECT_EQ(RenderSettings::skybox->GetColor("_Tint"), Sel::kDayTint);
    }
}

INSTANTIATE_TEST_SUITE_P(NightView, EnviornmentSelectionFixedDay, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& shown) {
                             return std::string(shown.param ? "ConfiguredOn" : "ConfiguredOff");
                         });

// What one phase, with or without rain, should leave behind in the scene.
struct PhaseCase {
    const char* name;
    int phase;
    bool rain;
    int lightOn;  // -1: none
    bool nightView;
    Color tint;  // of the sky in use afterwards
};

class EnviornmentSelectionLook : public EnviornmentSelectionScene, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(EnviornmentSelectionLook, SwitchesItsObjectsAndTintsTheSkyInUse) {
    const PhaseCase& c = GetParam();
    const int level = 10;
    // Seeded before the component exists, so that its draws are the first ones after the seed.
    Random::InitState(SeedFor(level, c.phase, c.rain));
    Sel& sel = Build(level, true);  // configured on: the time line switches it off first
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(sel.chosen().phase, c.phase);
    EXPECT_EQ(sel.chosen().rain, c.rain);
    EXPECT_TRUE(sel.Environment[3]->activeSelf());
    EXPECT_FALSE(snow->activeSelf());
    // Comparing all four shows that the others are off as well. With -1 no index matches, so every
    // light has to be off.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LightOn(sel, i), i == c.lightOn) << "light set-up " << i;
    EXPECT_EQ(rain->activeSelf(), c.rain);
    EXPECT_EQ(night->enabled(), c.nightView);
    ASSERT_TRUE(RenderSettings::skybox);
    EXPECT_EQ(RenderSettings::skybox == sel.skyBox[3], !c.nightView) << "the night view brings its own sky";
    EXPECT_EQ(RenderSettings::skybox->GetColor("_Tint"), c.tint);
}

constexpr Color kUntinted{0.5f, 0.5f, 0.5f, 0.5f};
// Rain replaces the phase's light and tint but not the night view: a rainy night has no light
// set-up, keeps the night view and tints that view's sky, which a dry night leaves untinted.
INSTANTIATE_TEST_SUITE_P(Looks, EnviornmentSelectionLook,
                         ::testing::Values(PhaseCase{"Dawn", Sel::Dawn_, false, 0, false, Sel::kDawnTint},
                                           PhaseCase{"Day", Sel::Day_, false, 1, false, Sel::kDayTint},
                                           PhaseCase{"Dusk", Sel::Dusk_, false, 2, false, Sel::kDuskTint},
                                           PhaseCase{"Night", Sel::Night_, false, 3, true, kUntinted},
                                           PhaseCase{"RainyDusk", Sel::Dusk_, true, -1, false, Sel::kRainTint},
                                           PhaseCase{"RainyNight", Sel::Night_, true, -1, true, Sel::kRainTint}),
                         [](const ::testing::TestParamInfo<PhaseCase>& shown) {
                             return std::string(shown.param.name);
                         });

TEST_F(EnviornmentSelectionScene, ASkyWithoutATintKeepsItsColours) {
    // Level 2 uses environment 0 and is drawn, and a dry dusk would normally tint the sky, so the
    // missing property is what prevents it.
    Random::InitState(SeedFor(2, Sel::Dusk_, false));
    Sel& sel = Build(2);
    // A panorama drawn as it is, with no tint to set.
    auto plain = Material::Create(ShaderKind::Unlit);
    // Exchanged before the first frame, in which the component puts the sky to use.
    sel.skyBox[0] = plain;
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(RenderSettings::skybox, plain);
    // Setting the tint must not add the property to a material that has none.
    EXPECT_FALSE(plain->HasProperty("_Tint"));
}

TEST_F(EnviornmentSelectionScene, AStoredLevelOutsideTheListIsTakenAtItsEdge) {
    Random::InitState(1);
    Sel& sel = Build(-5);
    // Set before the first frame, in which the stored level is fitted into the list; -5 lies below
    // it and is taken as 0.
    sel.levelCount = 12;
    engine.Frame(1 / 60.0f);
    EXPECT_TRUE(sel.Environment[0]->activeSelf());
    EXPECT_FALSE(sel.chosen().drawn) << "level 0 is a fixed day";
    EXPECT_EQ(Log::CountContaining("stored level -5 taken as 0"), 1u);
}

}  // namespace
}  // namespace bc
