// A gamepad in the real level through the real window's event pump: Start
// asks to leave the level as the back key does, and again closes the
// question; Y switches the view as C does; its triggers and stick take a
// first-time player through the driving tutorial as the keys do, so the
// level's clock does not stand still for a player who drives with one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "levelplay/RG_CarCamera.h"
#include "levelplay/TutorialManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/WindowedSceneTest.h"

namespace bc {
namespace {

class GamepadInLevelTest : public test::WindowedSceneTest {
protected:
    void SetUp() override {
        WindowedSceneTest::SetUp();
        if (IsSkipped()) return;
        PlayerPrefs::SetInt("SelectedLevel", 0);
        PlayerPrefs::SetInt("StarsOfLevel0", 1);  // a replay: no tutorial over the level
    }
    void StartTheLevel() {
        ASSERT_TRUE(engine.LoadScene("Gameplay"));
        Run(2);
        GameObject* ok = engine.activeScene().Find("Canvas/ObjectiveScreen/OkButton");
        ASSERT_TRUE(ok && ok->GetComponent<Button>()->Press());
    }
};

TEST_F(GamepadInLevelTest, StartAsksToLeaveTheLevelAndYSwitchesTheView) {
    StartTheLevel();
    Run(5);

    const RG_CarCamera* rig = engine.activeScene().FindObjectOfType<RG_CarCamera>();
    ASSERT_NE(rig, nullptr);
    const auto viewBefore = rig->cameraType;
    Pad(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_NE(rig->cameraType, viewBefore) << "Y switches between the outside and helmet views";

    ASSERT_FALSE(Shown("ExitDialogue"));
    Pad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(Shown("ExitDialogue")) << "Start asks to leave the level";
    Pad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(Shown("ExitDialogue")) << "B closes the question again";
}

// "Leave this level?" starts on its safe answer, as the menu's question
// does: Return or A on it straight away keeps the player in the level.
TEST_F(GamepadInLevelTest, ReturnOnLeaveThisLevelKeepsThePlayerDriving) {
    StartTheLevel();
    Run(5);
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(Shown("ExitDialogue"));
    Key(SDLK_RETURN);
    Run(2);
    EXPECT_FALSE(Shown("ExitDialogue")) << "Return pressed No";
    EXPECT_NE(engine.activeScene().Find("Canvas/GameplayUI"), nullptr) << "still in the level";
    Pad(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(Shown("ExitDialogue"));
    Pad(SDL_CONTROLLER_BUTTON_A);
    Run(2);
    EXPECT_FALSE(Shown("ExitDialogue")) << "A pressed No";
    EXPECT_NE(engine.activeScene().Find("Canvas/GameplayUI"), nullptr);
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
