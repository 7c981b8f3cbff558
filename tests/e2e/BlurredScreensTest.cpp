// The pause screen over a real level in a real window: the world behind it
// crawls, so its blurred image is kept instead of drawn again every frame,
// and driving on draws the world anew each frame.
#include <gtest/gtest.h>

#include <memory>

#include "levelplay/Autopilot.h"
#include "levelplay/GameplayController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/GameWindow.h"
#include "scenes/AllScenes.h"
#include "support/TestWindow.h"

namespace bc::e2e {
namespace {

TEST(BlurredScreens, PauseKeepsTheBlurredWorldAndResumeDrawsItAgain) {
    Log::SetEcho(false);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    scenes::RegisterAll();
    Engine engine;
    auto window = test::OpenTestWindow();
    if (!window) {
        PlayerPrefs::Bind(nullptr);
        GTEST_SKIP() << "no GL context here";
    }
    engine.AddModule(*window);
    engine.LoadScene("Gameplay");
    engine.Frame(1.0f / 60);
    auto* gameplay = engine.activeScene().FindObjectOfType<GameplayController>();
    ASSERT_NE(gameplay, nullptr);
    gameplay->Ok_Objective();
    Autopilot::Of(engine.activeScene()).Engage(true);
    for (int i = 0; i < 30; ++i) engine.Frame(1.0f / 60);

    const GlRenderer& renderer = window->renderer();
    gameplay->PauseButtonPressed();
    const RenderCounts paused = renderer.counts();
    for (int i = 0; i < 20; ++i) engine.Frame(1.0f / 60);
    const RenderCounts later = renderer.counts();
    // The car crawls at a hundredth of its speed: at most the first frame
    // and perhaps one more make the blurred view.
    EXPECT_GE(later.blursMade - paused.blursMade, 1u);
    EXPECT_LE(later.blursMade - paused.blursMade, 2u);
    EXPECT_GE(later.blursReused - paused.blursReused, 18u);

    gameplay->ResumeButtonPressed();
    engine.Frame(1.0f / 60);
    const RenderCounts resumed = renderer.counts();
    for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
    EXPECT_GE(renderer.counts().worldsDrawn - resumed.worldsDrawn, 10u);  // every frame, every camera
    EXPECT_EQ(renderer.counts().blursReused, resumed.blursReused);

    engine.RemoveModule(*window);
    window.reset();
    PlayerPrefs::Bind(nullptr);
}

}  // namespace
}  // namespace bc::e2e
