/*
 * These cases drive the gameplay screens from a built scene: pausing, completing, failing, moving
 * on, going home and the back key. Each one stores its preferences, builds the scene, runs a frame
 * so Start has happened, then calls the same handlers the buttons use. Results are read from which
 * screens are active, the time scale, the stored preferences and the log. Preferences go in before
 * the build and extra scene objects after it, so that order has to be kept when a case is added.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "levelplay/ExitButtonGameplayHandler.h"
#include "levelplay/GamePlaySceneBackHandler.h"
#include "menus/QORNApplication.h"
#include "platform/input/Input.h"

namespace bc::testing_levelplay {
namespace {

class GameplayScreensTest : public LevelFixture {
protected:
    // As many courses as "TotalLevels" counts, so the stored level the
    // cases set is a level of the scene.
    GameplayScreensTest() { levelCount = 12; }
    // Build() ends with Awake done, and the single frame runs Start. Cases that must change the
    // scene between the two call Build() and Run(1) themselves.
    void BuildScreens() {
        Build();
        Run(1);
    }
    // Reads the requested scene from the store rather than from a scene object, so it still works
    // after a scene change has torn the scene down.
    const std::string& requestedScene() { return PlayerPrefs::GetString(QORNApplication::kSceneToLoadKey); }
};

TEST_F(GameplayScreensTest, StartHidesTheScreensFoundByName) {
    Build();
    // Switched on first, so the check after the frame passes only if Start really hid it.
    screen("PauseScreen")->SetActive(true);
    Run(1);
    EXPECT_EQ(GameplayScreensHandler::Instance.get(), screens);
    EXPECT_EQ(screens->PauseScreen.get(), screen("PauseScreen"));
    EXPECT_FALSE(screen("PauseScreen")->activeSelf());
    EXPECT_FALSE(screen("GameCompleteScreen")->activeSelf());
    EXPECT_FALSE(screen("GameFailScreen")->activeSelf());
}

TEST_F(GameplayScreensTest, PauseSlowsToOnePercentAndResumeRestoresSpeed) {
    BuildScreens();
    gp->Ok_Objective();
    gp->PauseButtonPressed();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
    EXPECT_TRUE(screen("PauseScreen")->activeSelf());
    EXPECT_FALSE(gp->GameplayUI->activeSelf());
    EXPECT_TRUE(blur->enabled());
    gp->PauseButtonPressed();  // shown once; still slowed
    EXPECT_TRUE(screen("PauseScreen")->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);

    // Sixty frames of 1/60 s at scale 0.01 add up to 0.01 s of game time, less than one normal
    // frame. The check therefore allows a small loss of up to 7 ticks instead of demanding an
    // exact count.
    const float ticks = timer->CurrentTime;
    Run(60);  // a real second crawls: about one step's worth of game time passes in ten
    EXPECT_GE(timer->CurrentTime, ticks - 7.0f);

    gp->ResumeButtonPressed();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(screen("PauseScreen")->activeSelf());
    EXPECT_TRUE(gp->GameplayUI->activeSelf());
    EXPECT_FALSE(blur->enabled());
}

struct UnlockCase {
    const char* name;
    // Zero-based, while the two counts below start from one: level 2 is the third level.
    int level;
    int unlocked;
    int total;
    // Expected after the first completion and again after the repeated one.
    int unlockedAfter;
};

class UnlockTest : public GameplayScreensTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, OnlyTheHighestPlayableLevelOpensTheNext) {
    const UnlockCase& c = GetParam();
    PlayerPrefs::SetInt("SelectedLevel", c.level);
    PlayerPrefs::SetInt("UnlockedLevelsCount", c.unlocked);
    PlayerPrefs::SetInt("TotalLevels", c.total);
    BuildScreens();
    GameplayScreensHandler::LevelDidCompleted();
    EXPECT_TRUE(screen("GameCompleteScreen")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), c.unlockedAfter);
    GameplayScreensHandler::LevelDidCompleted();  // shown already: no second unlock
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), c.unlockedAfter);
}

// With 3 unlocked the highest playable index is 2, so finishing 2 gives 4, while finishing 1
// leaves 3. Index 11 with 12 of 12 unlocked has nothing left to open, and a stored total of 0 also
// unlocks nothing. The names become part of the test names, so they must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, UnlockTest,
    ::testing::Values(UnlockCase{"HighestPlayable", 2, 3, 12, 4}, UnlockCase{"EarlierLevelReplayed", 1, 3, 12, 3},
                      UnlockCase{"LastLevel", 11, 12, 12, 12}, UnlockCase{"LevelSelectionNeverVisited", 0, 1, 0, 1}),
    [](const ::testing::TestParamInfo<UnlockCase>& param) { return std::string(param.param.name); });

TEST_F(GameplayScreensTest, CardGiftComesAfterTheStarsAndBeforeTheCompleteScreen) {
    PlayerPrefs::SetInt("UnlockedLevelsCount", 1);
    PlayerPrefs::SetInt("TotalLevels", 12);
    Build();
    // Made and handed to the handler before the first frame, and inactive, so its later appearance
    // can only come from the completion.
    GameObject& card = scene().CreateObject("RandomCardScreen");
    card.SetActive(false);
    screens->RandomCardScreen = &card;
    screens->GiveCardOnLevelComplete = true;
    Run(1);
    starDisplay->ea = 3;
    gp->LevelCompletePanel->SetActive(true);  // as the finish shows the result
    GameplayScreensHandler::LevelDidCompleted();
    RunGameSeconds(1.8f);  // three stars, half a second apart
    EXPECT_FALSE(card.activeSelf()) << "the result card is still showing its stars";
    // Together with the 1.8 s above this makes 2.2 s, so the card has to appear between those two
    // moments.
    RunGameSeconds(0.4f);
    EXPECT_TRUE(card.activeSelf());
    EXPECT_FALSE(screen("GameCompleteScreen")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), 2) << "unlocked already, before the gift is taken";
    // The method is reached by its name as a string, so renaming it means changing this text as
    // well.
    screens->gameObject().SendMessage("GiftDidGivenNonStatic");
    EXPECT_FALSE(card.activeSelf());
    EXPECT_TRUE(screen("GameCompleteScreen")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), 2) << "and only once";
    EXPECT_EQ(Log::CountContaining("Gift Did Given Non Static"), 1u);
}

TEST_F(GameplayScreensTest, FailScreenShowsOnceAtOnePercentSpeed) {
    BuildScreens();
    GameplayScreensHandler::LevelDidFailed();
    EXPECT_TRUE(screen("GameFailScreen")->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
    // Speed is put back by hand because a second slow-down to 0.01 would otherwise go unnoticed.
    Time::SetTimeScale(1.0f);
    GameplayScreensHandler::LevelDidFailed();  // already shown: nothing changes
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// A scene change may tear the scene down at once, so each test presses one
// button and then reads only the store and the clock.
TEST_F(GameplayScreensTest, NextLevelAdvancesAndRestartsAtNormalSpeed) {
    PlayerPrefs::SetInt("SelectedLevel", 4);
    PlayerPrefs::SetInt("TotalLevels", 12);
    BuildScreens();
    // Starts slowed, so reading 1.0 afterwards shows that the button itself restored the speed.
    Time::SetTimeScale(0.01f);
    gp->NextButonPressed();
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), 5);
    EXPECT_EQ(requestedScene(), "Gameplay");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Index 11 is the last of 12; advancing would give 12, outside the range, so the stored level
// stays and the scene is requested again.
TEST_F(GameplayScreensTest, NextLevelOnTheLastLevelPlaysItAgain) {
    PlayerPrefs::SetInt("SelectedLevel", 11);
    PlayerPrefs::SetInt("TotalLevels", 12);
    BuildScreens();
    screens->NextLevelButtonPressed();
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), 11);
    EXPECT_EQ(requestedScene(), "Gameplay");
}

TEST_F(GameplayScreensTest, HomeGoesToTheMainMenuAtNormalSpeed) {
    BuildScreens();
    Time::SetTimeScale(0.01f);
    gp->HomeButtonPressed();
    EXPECT_EQ(requestedScene(), "MainMenu");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

class ExitDialogueTest : public GameplayScreensTest {
protected:
    // The dialogue template is set before the first frame runs. Its lambda builds a new dialogue
    // with its button handler under the parent it is given, once for each opening.
    void BuildWithBackKey() {
        Build();
        GameObject& back = scene().CreateObject("BackHandler");
        handler = &back.AddComponent<GamePlaySceneBackHandler>();
        handler->ExitDialogue = Template("ExitDialogue", [](Scene& s, Transform* parent) -> GameObject& {
            GameObject& dialogue = s.CreateObject("ExitDialogue", parent);
            dialogue.AddComponent<ExitButtonGameplayHandler>();
            return dialogue;
        });
        Run(1);
    }
    // Run() never advances the input, so this does it: the first BeginFrame makes the tap current
    // for the engine frame, and the second retires it so later frames don't see the same press
    // again.
    void PressBack() {
        Input::TapKey(KeyCode::Escape);
        Input::BeginFrame(kFrame);
        engine.Frame(kFrame);
        Input::BeginFrame(kFrame);
    }
    // Input state is static and outlives the fixture, so it is cleared before the next test.
    void TearDown() override {
        Input::Reset();
        GameplayScreensTest::TearDown();
    }
    // Not owned: the component belongs to the scene, and the pointer is null until
    // BuildWithBackKey().
    GamePlaySceneBackHandler* handler = nullptr;
};

TEST_F(ExitDialogueTest, BackKeyOpensAndClosesTheDialogue) {
    BuildWithBackKey();
    PressBack();
    ASSERT_TRUE(handler->ExitDialogueInstance);
    EXPECT_EQ(scene().Find("ExitDialogue"), handler->ExitDialogueInstance.get());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
    Run(3);  // no key: nothing changes
    EXPECT_TRUE(handler->ExitDialogueInstance);

    PressBack();
    EXPECT_FALSE(handler->ExitDialogueInstance);
    EXPECT_EQ(scene().Find("ExitDialogue"), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // Two presses, one opening and one closing; higher counts would mean a press was handled more
    // than once.
    EXPECT_EQ(Log::CountContaining("Escape Button Pressed"), 2u);
    EXPECT_EQ(Log::CountContaining("Instantiating Exit Dialogue"), 1u);
    EXPECT_EQ(Log::CountContaining("Destroy Exit Dialogue"), 1u);
}

// The back key acts on the dialogue on screen alone: the card pick has no
// close, so the key leaves it up and opens nothing beneath it.
TEST_F(ExitDialogueTest, BackKeyLeavesTheCardPickUpAndOpensNothing) {
    BuildWithBackKey();
    GameObject& card = scene().CreateObject("RandomCardScreen");
    card.SetActive(false);
    screens->RandomCardScreen = &card;
    screens->GiveCardOnLevelComplete = true;
    // The result panel stays inactive here, and the card is up after one frame instead of about
    // two seconds.
    GameplayScreensHandler::LevelDidCompleted();
    Run(1);
    ASSERT_TRUE(card.activeSelf());
    PressBack();
    Run(1);
    EXPECT_TRUE(card.activeSelf());
    EXPECT_EQ(scene().Find("ExitDialogue"), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Log::CountContaining("Instantiating Exit Dialogue"), 0u);
}

// No, by button or back key, leaves the game as it was before the dialogue:
// a paused or failed level stays slowed behind its screen.
TEST_F(ExitDialogueTest, NoPutsBackTheSpeedTheLevelHadBeforeTheDialogue) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can't capture anything; they
        // receive the handler instead.
        void (*before)(GameplayScreensHandler&);
        bool byBackKey;
        float expected;
    };
    const Case cases[] = {
        {"playing, no button", [](GameplayScreensHandler&) {}, false, 1.0f},
        {"paused, no button", [](GameplayScreensHandler& h) { h.PauseButtonPressed(); }, false, 0.01f},
        {"paused, back key", [](GameplayScreensHandler& h) { h.PauseButtonPressed(); }, true, 0.01f},
        {"failed, back key", [](GameplayScreensHandler&) { GameplayScreensHandler::LevelDidFailed(); }, true, 0.01f},
    };
    // One scene serves the whole table, so each pass has to undo what it did.
    BuildWithBackKey();
    for (const Case& c : cases) {
        Time::SetTimeScale(1.0f);
        c.before(*screens);
        PressBack();
        ASSERT_TRUE(handler->ExitDialogueInstance) << c.name;
        // The dialogue slows the game to 0.01 whatever came before. From play the speed goes 1.0,
        // 0.01, 1.0; from pause it stays 0.01 throughout, so a close that simply set 1.0 would
        // fail here.
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f) << c.name;
        if (c.byBackKey) PressBack();
        else handler->ExitDialogueInstance->GetComponent<ExitButtonGameplayHandler>()->ExitGameplayNoPressed();
        Run(1);
        EXPECT_EQ(scene().Find("ExitDialogue"), nullptr) << c.name;
        EXPECT_FLOAT_EQ(Time::timeScale(), c.expected) << c.name;
        screens->ResumeButtonPressed();
        // Resuming takes care of the pause, but the fail screen is hidden by hand:
        // LevelDidFailed() does nothing while it is still showing.
        if (GameObject* fail = screen("GameFailScreen")) fail->SetActive(false);
    }
}

TEST_F(ExitDialogueTest, DialogueButtonsResumeOrLeaveForTheMainMenu) {
    BuildWithBackKey();
    PressBack();
    auto* buttons = handler->ExitDialogueInstance->GetComponent<ExitButtonGameplayHandler>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->GameplayExitSceneName, "MainMenu");
    buttons->ExitGameplayNoPressed();
    Run(1);
    EXPECT_FALSE(handler->ExitDialogueInstance);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);

    PressBack();
    // The handler is fetched again because the earlier pointer belonged to the dialogue that has
    // since been closed.
    handler->ExitDialogueInstance->GetComponent<ExitButtonGameplayHandler>()->ExitGameplayYesPressed();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(requestedScene(), "MainMenu");
}

}  // namespace
}  // namespace bc::testing_levelplay
