// The start-up screen builds the main menu beside itself and has the window
// draw it once, unseen, so the menu's first frame finds its shaders and
// pictures ready. What the player sees meanwhile stays the start-up screen:
// its own sky and fog, its own camera drawn once a frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRehearsal.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/window/GameWindow.h"
#include "scenes/AllScenes.h"
#include "support/TestWindow.h"

namespace bc::e2e {
namespace {

constexpr float kFrame = 1.0f / 60;

class StartUpRehearsal : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        store = PreferenceStore::InMemory();
        PlayerPrefs::Bind(store.get());
        scenes::RegisterAll();
    }
    void TearDown() override {
        if (window) engine.RemoveModule(*window);
        window.reset();
        PlayerPrefs::Bind(nullptr);
    }
    bool OpenWindow() {
        window = test::OpenTestWindow();
        if (!window) return false;
        engine.AddModule(*window);
        return true;
    }

    std::unique_ptr<PreferenceStore> store;
    Engine engine;
    std::unique_ptr<GameWindow> window;
};

TEST_F(StartUpRehearsal, TheMenuIsDrawnOnceUnseenWhileTheStartUpScreenKeepsItsLookAndItsOwnDrawing) {
    if (!OpenWindow()) GTEST_SKIP() << "no GL context here";
    engine.LoadScene(scenes::FirstScene());
    engine.Frame(kFrame);  // the start-up screen's first picture
    const RenderCounts first = window->renderer().counts();
    const std::shared_ptr<Material> ownSky = RenderSettings::skybox;
    const std::vector<Camera*> cameras = Registry<Camera>::all();
    const std::vector<MeshRenderer*> meshes = Registry<MeshRenderer>::all();
    const std::vector<Canvas*> canvases = Registry<Canvas>::all();
    ASSERT_TRUE(ownSky);
    EXPECT_EQ(first.rehearsals, 0u);

    engine.Frame(kFrame);  // builds the menu beside it; the window draws it unseen
    const RenderCounts second = window->renderer().counts();
    EXPECT_EQ(second.rehearsals, 1u);
    EXPECT_EQ(second.worldsDrawn, first.worldsDrawn + 1) << "the live frame counts its own camera only";
    EXPECT_EQ(second.blursMade, first.blursMade) << "the menu's blurred view was not kept";
    EXPECT_EQ(RenderRehearsal::Pending(), nullptr);
    EXPECT_EQ(RenderSettings::skybox, ownSky) << "the menu's sky stays off the start-up screen";
    EXPECT_EQ(Registry<Camera>::all(), cameras);
    EXPECT_EQ(Registry<MeshRenderer>::all(), meshes);
    EXPECT_EQ(Registry<Canvas>::all(), canvases);

    for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
    EXPECT_EQ(window->renderer().counts().rehearsals, 1u) << "once a launch";
    EXPECT_EQ(engine.activeScene().name(), "StartUp");
}

TEST_F(StartUpRehearsal, WithoutAWindowTheRequestIsWithdrawnWithTheCopyAndTheLookStays) {
    engine.LoadScene(scenes::FirstScene());
    engine.Frame(kFrame);
    const std::shared_ptr<Material> ownSky = RenderSettings::skybox;
    engine.Frame(kFrame);
    EXPECT_NE(RenderRehearsal::Pending(), nullptr) << "nothing has drawn it yet";
    EXPECT_EQ(RenderSettings::skybox, ownSky);
    engine.Frame(kFrame);
    EXPECT_EQ(RenderRehearsal::Pending(), nullptr) << "the copy went, and its request with it";

    // A scene change while the copy waits takes the request away too.
    engine.LoadScene(scenes::FirstScene());
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    ASSERT_NE(RenderRehearsal::Pending(), nullptr);
    engine.LoadScene("BalanceTest");
    EXPECT_EQ(RenderRehearsal::Pending(), nullptr);
}

}  // namespace
}  // namespace bc::e2e
