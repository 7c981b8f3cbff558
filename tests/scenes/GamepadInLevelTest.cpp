// A gamepad's buttons in the real level through the real window's event
// pump: Start asks to leave the level as the back key does, and again
// closes the question; Y switches the view as C does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "levelplay/RG_CarCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/window/GameWindow.h"
#include "scenes/AllScenes.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

class GamepadInLevelTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetEngineStatics();
        PlayerPrefs::Bind(store.get());
        PlayerPrefs::SetInt("SelectedLevel", 0);
        PlayerPrefs::SetInt("StarsOfLevel0", 1);  // a replay: no tutorial over the level
        scenes::RegisterAll();
        const bool display = std::getenv("DISPLAY") || std::getenv("SDL_VIDEODRIVER");
        window = GameWindow::Open({640, 360, false, !display, "test"});
        if (!window) GTEST_SKIP() << "no window here (run under xvfb-run or SDL_VIDEODRIVER=offscreen)";
        engine.AddModule(*window);
    }
    void TearDown() override {
        if (window) engine.RemoveModule(*window);
        window.reset();
        PlayerPrefs::Bind(nullptr);
        test::ResetEngineStatics();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0f / 60);
    }
    // Presses and lets go of a pad button, a frame each, as a player taps it.
    void Tap(Uint8 button) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERBUTTONDOWN;
        e.cbutton.button = button;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Run(1);
        e.type = SDL_CONTROLLERBUTTONUP;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        Run(1);
    }
    bool Shown(const char* name) {
        const GameObject* o = engine.activeScene().Find(name);
        return o && o->activeInHierarchy();
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    std::unique_ptr<GameWindow> window;
    Engine engine;
};

TEST_F(GamepadInLevelTest, StartAsksToLeaveTheLevelAndYSwitchesTheView) {
    ASSERT_TRUE(engine.LoadScene("Gameplay"));
    Run(2);
    GameObject* ok = engine.activeScene().Find("Canvas/ObjectiveScreen/OkButton");
    ASSERT_TRUE(ok && ok->GetComponent<Button>()->Press());
    Run(5);

    const RG_CarCamera* rig = engine.activeScene().FindObjectOfType<RG_CarCamera>();
    ASSERT_NE(rig, nullptr);
    const auto viewBefore = rig->cameraType;
    Tap(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_NE(rig->cameraType, viewBefore) << "Y switches between the outside and helmet views";

    ASSERT_FALSE(Shown("ExitDialogue"));
    Tap(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(Shown("ExitDialogue")) << "Start asks to leave the level";
    Tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Shown("ExitDialogue")) << "B closes the question again";
}

}  // namespace
}  // namespace bc
