// The main menu in a real paced window, left alone: it only drifts, so it
// is drawn every third frame; a touch of the mouse, a screenshot or another
// panel draws every frame again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "menus/MainMenuManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/ScreenCaptureQueue.h"
#include "platform/window/GameWindow.h"
#include "scenes/AllScenes.h"
#include "support/TestWindow.h"

namespace bc::e2e {
namespace {

// Long frames of game time, so the menu is left alone for its two seconds
// in a third of a second of paced frames.
constexpr float kFrame = 0.05f;

class RestingMainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        store = PreferenceStore::InMemory();
        PlayerPrefs::Bind(store.get());
        scenes::RegisterAll();
        window = test::OpenTestWindow(640, 360, /*paced=*/true, /*offscreen=*/true);
        if (!window) GTEST_SKIP() << "no GL context here";
        engine.AddModule(*window);
        engine.LoadScene("MainMenu");
    }
    void TearDown() override {
        if (window) engine.RemoveModule(*window);
        window.reset();
        PlayerPrefs::Bind(nullptr);
    }
    // Views of the world drawn over `frames` frames.
    unsigned DrawnOver(int frames) {
        const unsigned before = window->renderer().counts().worldsDrawn;
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
        return window->renderer().counts().worldsDrawn - before;
    }

    std::unique_ptr<PreferenceStore> store;
    Engine engine;
    std::unique_ptr<GameWindow> window;
};

TEST_F(RestingMainMenu, LeftAloneItIsDrawnEveryThirdFrameUntilTheMouseMoves) {
    EXPECT_EQ(DrawnOver(20), 20u) << "the panels slide in at the full rate";
    DrawnOver(40);
    EXPECT_EQ(DrawnOver(30), 10u) << "left alone";
    EXPECT_FLOAT_EQ(window->renderer().worldScale(), QualitySettings::current().minRenderScale)
        << "at rest the world is drawn at the smallest size of its quality level";

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 200;
    motion.motion.y = 100;
    ASSERT_EQ(SDL_PushEvent(&motion), 1) << SDL_GetError();
    EXPECT_EQ(DrawnOver(20), 20u) << "the mouse moved";
    DrawnOver(40);
    EXPECT_EQ(DrawnOver(30), 10u) << "left alone again";

    // A screenshot asked for on a frame that would be skipped is taken.
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("bc-resting-menu-" + std::to_string(::getpid()) + ".png")).string();
    std::filesystem::remove(shot);
    for (int i = 0; i < 3 && DrawnOver(1) == 0; ++i) {}
    ScreenCaptureQueue::pending().push_back({shot, 1});
    EXPECT_GE(DrawnOver(1), 1u) << "the frame after a drawn one, which would be skipped";
    EXPECT_TRUE(std::filesystem::exists(shot));
    std::filesystem::remove(shot);
}

TEST_F(RestingMainMenu, TheGarageAndAnUnpacedWindowDrawEveryFrame) {
    DrawnOver(60);
    auto* manager = engine.activeScene().FindObjectOfType<MainMenuManager>();
    ASSERT_NE(manager, nullptr);
    manager->PlayButtonClick();
    DrawnOver(60);
    EXPECT_EQ(DrawnOver(20), 20u) << "the garage's stage is drawn every frame";

    manager->BackToMainMenu();
    EXPECT_EQ(DrawnOver(20), 20u) << "back on the main panel, it slides in first";
    DrawnOver(40);
    EXPECT_EQ(DrawnOver(30), 10u);
    window->SetPaced(false);
    EXPECT_EQ(DrawnOver(20), 20u) << "unpaced runs (automation, benches) draw every frame";
}

}  // namespace
}  // namespace bc::e2e
