// The menus by keyboard and gamepad through the real window's event pump:
// the focus starts on a screen's main action ("No" on "Leave the game?",
// Play on the main panel), the arrows, Tab and the d-pad move it, Return,
// Space and A press it, and left and right move a focused slider.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/QORNApplication.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "support/WindowedSceneTest.h"

namespace bc {
namespace {

class MenuFocusTest : public test::WindowedSceneTest {
protected:
    void SetUp() override {
        WindowedSceneTest::SetUp();
        if (IsSkipped()) return;
        PlayerPrefs::SetInt("PrivacyPolicy", 1);  // the notices seen: nothing over the menu
        PlayerPrefs::SetInt("InformationVersion1", 1);
        QORNApplication::MainMenuDisplayCount = 0;  // the process's first menu: no rate-us question
        ASSERT_TRUE(engine.LoadScene("MainMenu"));
        Run(90);
        // A day's first start brings the daily reward up over the menu,
        // focused on its claim; the keyboard claims it and closes it.
        if (Shown("DailyRewardDialogue")) {
            const int coins = PlayerPrefs::GetInt("TotalCoins");
            Key(SDLK_RETURN);
            Run(120);
            EXPECT_GT(PlayerPrefs::GetInt("TotalCoins"), coins) << "Return pressed the claim, where the focus starts";
            for (int i = 0; i < 10 && Shown("DailyRewardDialogue") && Focused() != "CloseButton"; ++i) Key(SDLK_TAB);
            if (Shown("DailyRewardDialogue")) Key(SDLK_RETURN);
            Run(60);
        }
        ASSERT_FALSE(Shown("DailyRewardDialogue"));
    }
    static std::string Focused() {
        const Selectable* s = FocusNavigator::focused();
        return s ? s->gameObject().name : "nothing";
    }
};

TEST_F(MenuFocusTest, LeaveTheGameAnswersTheKeyboardAndThePad) {
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(Shown("ExitDialogue"));
    EXPECT_EQ(Focused(), "NoButton") << "the dialogue takes the focus, on its safe answer";
    EXPECT_TRUE(FocusNavigator::ringShown());
    Key(SDLK_TAB);
    EXPECT_EQ(Focused(), "YesButton");
    Key(SDLK_TAB, /*shift=*/true);
    EXPECT_EQ(Focused(), "NoButton");
    Key(SDLK_LEFT);
    EXPECT_EQ(Focused(), "YesButton");
    Key(SDLK_RIGHT);
    EXPECT_EQ(Focused(), "NoButton");
    Key(SDLK_RETURN);
    Run(2);
    EXPECT_FALSE(Shown("ExitDialogue")) << "Return pressed No";
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Focused(), "PlayButton") << "back on the panel behind, on its main action";

    Key(SDLK_ESCAPE);
    ASSERT_TRUE(Shown("ExitDialogue"));
    Pad(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(Focused(), "YesButton");
    Pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Focused(), "NoButton");
    Pad(SDL_CONTROLLER_BUTTON_A);
    Run(2);
    EXPECT_FALSE(Shown("ExitDialogue")) << "A pressed No";
}

TEST_F(MenuFocusTest, TheArrowsReachTheSettingsAndMoveTheirSliders) {
    Key(SDLK_DOWN);
    EXPECT_EQ(Focused(), "LevelsButton");
    Key(SDLK_DOWN);
    EXPECT_EQ(Focused(), "SettingsButton");
    Key(SDLK_SPACE);
    Run(60);
    ASSERT_TRUE(Shown("SettingsScreen"));
    GameObject* volumeObject = engine.activeScene().Find("SettingsScreen/Card/VolumeSlider");
    ASSERT_NE(volumeObject, nullptr);
    const Slider& volume = *volumeObject->GetComponent<Slider>();
    for (int i = 0; i < 6 && Focused() != "VolumeSlider"; ++i) Key(SDLK_UP);
    ASSERT_EQ(Focused(), "VolumeSlider");
    const float before = volume.value;
    Key(SDLK_LEFT);
    EXPECT_NEAR(volume.value, before - 0.1f, 1e-4f) << "left turns it down a tenth";
    Key(SDLK_RIGHT);
    Key(SDLK_RIGHT);
    EXPECT_NEAR(volume.value, std::min(before + 0.1f, 1.0f), 1e-4f);
    EXPECT_EQ(Focused(), "VolumeSlider") << "left and right stay on the slider";
}

}  // namespace
}  // namespace bc
