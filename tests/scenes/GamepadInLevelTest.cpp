// A gamepad in the real level through the real window's event pump: Start
// asks to leave the level as the back key does, and again closes the
// question; Y switches the view as C does; its triggers and stick take a
// first-time player through the driving tutorial as the keys do, so the
// level's clock does not stand still for a player who drives with one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levelplay/RG_CarCamera.h"
#include "levelplay/TutorialManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/window/GameWindow.h"
#include "scenes/AllScenes.h"
#include "support/EngineTest.h"
#include "support/TestWindow.h"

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
        window = test::OpenTestWindow();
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
    // Moves a stick or trigger and leaves it there (0 to 32767, or -32768 for
    // a stick pushed the other way).
    void Move(Uint8 axis, Sint16 value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = axis;
        e.caxis.value = value;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void StartTheLevel() {
        ASSERT_TRUE(engine.LoadScene("Gameplay"));
        Run(2);
        GameObject* ok = engine.activeScene().Find("Canvas/ObjectiveScreen/OkButton");
        ASSERT_TRUE(ok && ok->GetComponent<Button>()->Press());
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
    StartTheLevel();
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

TEST_F(GamepadInLevelTest, TriggersAndStickTakeAFirstTimePlayerThroughTheTutorial) {
    PlayerPrefs::SetInt("StarsOfLevel0", 0);
    StartTheLevel();
    Run(80);
    GameObject* gotIt = engine.activeScene().Find("WelcomeHelp/Card/GotItButton");
    ASSERT_TRUE(gotIt && gotIt->activeInHierarchy()) << "the welcome";
    ASSERT_TRUE(gotIt->GetComponent<Button>()->Press());
    Run(60);
    ASSERT_TRUE(Shown("DriveHelp"));

    Move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Run(2);
    EXPECT_FALSE(Shown("DriveHelp")) << "the gas trigger drives off";
    Run(60);
    ASSERT_TRUE(Shown("RaceHelp"));
    Run(100);
    EXPECT_FALSE(Shown("RaceHelp")) << "held all the way: full speed";
    Move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
    Run(60);
    ASSERT_TRUE(Shown("BrakeHelp"));

    Move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
    Run(2);
    EXPECT_FALSE(Shown("BrakeHelp")) << "the other trigger brakes";
    Move(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    Run(60);
    ASSERT_TRUE(Shown("SteerHelp"));
    const GameObject* clock = engine.activeScene().Find("GameplayUI/TimerText");
    ASSERT_NE(clock, nullptr);
    const std::string held = clock->GetComponent<Text>()->text;
    Move(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    Run(2);
    EXPECT_EQ(engine.activeScene().FindObjectOfType<TutorialManager>(), nullptr) << "the stick steers: all tried";
    Move(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Run(150);
    EXPECT_NE(clock->GetComponent<Text>()->text, held) << "the clock runs again";
}

// Pushed aside while the welcome still shows, the stick ends the tutorial at
// once, as an arrow key does: the player plainly knows the controls.
TEST_F(GamepadInLevelTest, TheStickPushedAsideEarlyEndsTheTutorial) {
    PlayerPrefs::SetInt("StarsOfLevel0", 0);
    StartTheLevel();
    Run(80);
    ASSERT_NE(engine.activeScene().FindObjectOfType<TutorialManager>(), nullptr);
    Move(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Run(2);
    EXPECT_EQ(engine.activeScene().FindObjectOfType<TutorialManager>(), nullptr);
    Move(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Run(1);
}

}  // namespace
}  // namespace bc
