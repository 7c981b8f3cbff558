/*
 * Drives scene loading through a real engine, frame by frame: a level request is stored under a
 * preference key, the loading scene takes over, and its loader brings in the target while the
 * screen, bar and percentage are checked. Before each test the fixture binds an in-memory store
 * and registers the loading scene and a small target. Two plain tests at the end need no fixture:
 * one times a fade on a canvas group, the other reads settings from a path that does not exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "menus/ASyncSceneLoader.h"
#include "menus/HDK_UIFade.h"
#include "menus/QORNApplication.h"
#include "menus/QORNGameplaySettings.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/AllScenes.h"
#include "scenes/LoadingScene.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        PlayerPrefs::Bind(store.get());
        scenes::RegisterLoadingScene();
        SceneRegistry::Add("FlowTestTarget", [](Scene& s) { s.CreateObject("Arrived"); });
    }
    // The binding is static and outlives the fixture, so it is cleared before the store it points
    // to is destroyed.
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // Looked up afresh on each call, because a scene switch replaces the active scene; null when
    // that scene has no object of this name.
    ASyncSceneLoader* loader() {
        GameObject* o = engine.activeScene().Find("Loader");
        return o ? o->GetComponent<ASyncSceneLoader>() : nullptr;
    }

    // Declared before the engine, so the engine and its scenes are destroyed while the store still
    // exists.
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
};

TEST_F(SceneFlowTest, LoadLevelGoesThroughTheLoadingSceneToTheTarget) {
    Time::SetTimeScale(0);  // left from a paused game
    {
        // Leaving the block ends the outside call, and the switch is expected right then, without
        // a frame being run.
        Engine::OutsideCall press(engine);  // a button pressed from outside a frame
        QORNApplication::LoadLevel("FlowTestTarget");
        EXPECT_EQ(PlayerPrefs::GetString("QORNSceneToLoadName"), "FlowTestTarget");
        // Not switched under the feet of whoever asked: only once the press is over.
        EXPECT_EQ(engine.activeScene().name(), "Empty");
    }
    ASSERT_EQ(engine.activeScene().name(), "QORNInGameLoadingAnimated");

    Run(1);  // the loader starts: normal speed, cover fading out, screen fading in
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    GameObject* screen = engine.activeScene().Find("Canvas/LoadingScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_TRUE(screen->GetComponent<CanvasGroup>()->blocksRaycasts);
    EXPECT_EQ(engine.activeScene().Find("Canvas/LoadingScreen/LoadingPercentage")->GetComponent<Text>()->text, "0");

    Run(30);  // half a second: the screen is shown for a full second before loading
    EXPECT_EQ(loader()->async, nullptr);
    // That makes 46 frames, about 0.77 s, past the 40 frames that a fade at 1.5 per second takes.
    Run(15);  // two thirds of a second fades fully
    EXPECT_FLOAT_EQ(screen->GetComponent<CanvasGroup>()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(engine.activeScene().Find("Canvas/BlackGui")->GetComponent<CanvasGroup>()->alpha, 0.0f);

    // The load, and the display running up to it: within a second and a half.
    for (int i = 0; i < 90 && engine.activeScene().name() != "FlowTestTarget"; ++i) Run(1);
    EXPECT_EQ(engine.activeScene().name(), "FlowTestTarget");
    EXPECT_NE(engine.activeScene().Find("Arrived"), nullptr);
    // The loading scene never writes the key.
    EXPECT_EQ(PlayerPrefs::GetString("QORNSceneToLoadName"), "FlowTestTarget");
}

TEST_F(SceneFlowTest, ProgressShowsInPercentAndRunsTheBarsATenthAhead) {
    QORNApplication::LoadLevel("FlowTestTarget");
    Run(2);
    ASyncSceneLoader* l = loader();
    ASSERT_NE(l, nullptr);
    // The bar gets 0.5 + 0.1 = 0.6 while the text says 50. Only the x scale follows the progress;
    // y stays 1.
    l->ShowProgress(0.5f);
    l->ShowPercentage(0.5f);
    EXPECT_EQ(l->LoadingPercentage->text, "50");
    EXPECT_FLOAT_EQ(l->LoadingTextMaskImage->GetComponent<Image>()->fillAmount, 0.6f);
    const Vector3 scale = l->LoadingScaleImage->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 0.6f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    // 89.9 percent is cut to 89, not rounded up to 90.
    l->ShowPercentage(0.899f);
    EXPECT_EQ(l->LoadingPercentage->text, "89");
}

// What the player sees while a scene loads: the bar sits on the screen
// with a size, and bar and percentage climb together to 100 before the
// target takes over.
TEST_F(SceneFlowTest, BarAndPercentageClimbToAHundredBeforeTheSwitch) {
    scenes::RegisterAll();
    PlayerPrefs::SetInt("SelectedLevel", 0);
    QORNApplication::LoadLevel("Gameplay");
    Run(2);
    ASyncSceneLoader* l = loader();
    ASSERT_NE(l, nullptr);
    RectTransform* bar = l->LoadingScaleImage->GetComponent<RectTransform>();
    ASSERT_NE(bar, nullptr) << "the bar has a place on the screen";
    const Rect screen{0, 0, float(Screen::width()), float(Screen::height())};
    // 0.9 plus the tenth ahead makes 1, so this rectangle is the full width that the later frames
    // are measured against.
    l->ShowProgress(0.9f);  // full
    const Rect full = bar->worldRect();
    EXPECT_GT(full.width, screen.width * 0.3f) << "a bar across much of the screen";
    EXPECT_GT(full.height, 10.0f);
    EXPECT_GE(full.x, screen.x);
    EXPECT_LE(full.x + full.width, screen.x + screen.width);
    EXPECT_LT(full.y, screen.y + screen.height * 0.4f) << "towards the foot of the screen";
    l->ShowProgress(0.0f);

    std::vector<int> seen;  // the percentages shown, frame by frame
    float lastWidth = 0;
    // The limit of 300 frames, 5 s of game time, turns a load that never finishes into a failed
    // scene check below, not an endless loop.
    for (int i = 0; i < 300 && engine.activeScene().name() == "QORNInGameLoadingAnimated"; ++i) {
        Run(1);
        // The frame just run may have switched scenes, and then l and bar belong to a scene that
        // has been left, so the loop ends before reading them.
        if (engine.activeScene().name() != "QORNInGameLoadingAnimated") break;
        const int percent = std::stoi(l->LoadingPercentage->text);
        const float width = bar->worldRect().width;
        if (!seen.empty()) {
            EXPECT_GE(percent, seen.back()) << "never falls back";
            EXPECT_GE(width, lastWidth);
        }
        // At 40 percent the bar should have half its full width; from 90 percent on it stays full.
        // The slack covers the text showing whole percents only.
        EXPECT_NEAR(width, full.width * std::min(percent / 100.0f + 0.1f, 1.0f), full.width * 0.02f + 1)
            << "the bar runs with the percentage";
        // Repeated values are dropped, so the size checked at the end counts distinct steps of the
        // climb.
        if (seen.empty() || percent != seen.back()) seen.push_back(percent);
        lastWidth = width;
    }
    EXPECT_EQ(engine.activeScene().name(), "Gameplay");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100) << "the display reads 100 before the level takes over";
    EXPECT_GE(seen.size(), 10u) << "it climbs, it does not jump";
}

TEST(HDK_UIFadeTest, FadesAtOnePointFivePerSecondWithinZeroToOne) {
    Engine engine;
    GameObject& panel = engine.activeScene().CreateObject("Panel");
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.alpha = 0;
    HDK_UIFade& fade = panel.AddComponent<HDK_UIFade>();
    engine.Frame(kFrame);
    fade.FadeIn();
    // 20 frames are a third of a second, and 1.5 per second makes that an alpha of 0.5.
    for (int i = 0; i < 20; ++i) engine.Frame(kFrame);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    // Unlimited, 60 frames in all would carry the alpha to 1.5; it has to stop at 1.
    for (int i = 0; i < 40; ++i) engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    fade.FadeOut();
    EXPECT_FALSE(fade.TextIn);
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

TEST(QORNGameplaySettingsTest, MissingResourceGivesTheDefaults) {
    const QORNGameplaySettings s = QORNGameplaySettings::FromFile("/nonexistent/GameplaySettings.json");
    EXPECT_EQ(s.TotalLevels, 10);
    EXPECT_EQ(s.MAIN_MENU_NAME, "MainMenu");
    EXPECT_FLOAT_EQ(s.HoursToCheckBeforeNextReward, 24.0f);
    EXPECT_EQ(s.ButtonsTypeInLevelSelection, SelectionScreenButtonsType::SimpleButtons);
    EXPECT_FALSE(s.DailyRewards);
}

}  // namespace
}  // namespace bc
