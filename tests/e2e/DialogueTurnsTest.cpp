// The dialogues of the real game take turns: one on screen at a time, in a
// fixed order, none over the result card before its stars have shown, and
// the back key acts on the one on screen alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/LaunchScript.h"
#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

// Every dialogue type that can come up over the menu or a level.
const std::vector<std::string> kDialogues = {
    "InformationDialogueHandler", "PrivacyPolicyHandler", "UpdateDialogueHandler",     "DailyRewardDialogueHandler",
    "RatingDialogueHandler",      "ExitButtonMainMenuHandler", "ExitButtonGameplayHandler"};

class Launch : public LaunchScript {
public:
    // Looks for every dialogue; the index of the first answer.
    int Look() {
        const int first = Find(kDialogues[0]);
        for (std::size_t i = 1; i < kDialogues.size(); ++i) Find(kDialogues[i]);
        return first;
    }
    int TimeScale() { return Add(R"({"op":"timescale"})"); }
    int Key(const std::string& k) { return Add(R"({"op":"key","key":")" + k + R"(","state":"tap"})"); }
    // The level of `index` started, its objective closed.
    void StartLevel(int index) {
        SetInt("SelectedLevel", index);
        SetInt("TotalLevels", 12);
        SetInt("UnlockedLevelsCount", index + 1);
        Add(R"({"op":"load","scene":"Gameplay"})");
        Frames(2);
        Click("OkButton");
        Frames(2);
    }
};

// The names of the dialogues on screen in a `Look`.
std::vector<std::string> Up(const std::vector<Json>& a, int look) {
    std::vector<std::string> up;
    for (std::size_t i = 0; i < kDialogues.size(); ++i)
        if (a[static_cast<std::size_t>(look) + i]["objects"].size() > 0) up.push_back(kDialogues[i]);
    return up;
}

// A first launch brings its welcome, the privacy notice and the daily reward
// one after the other; three taps reach a clear menu.
TEST(DialogueTurnsTest, AFreshInstallShowsOneDialogueAtATimeAndThreeTapsClearTheMenu) {
    const std::vector<std::pair<std::string, std::string>> turns = {
        {"InformationDialogueHandler", "InformationDialogue/Card/OkButton"},
        {"PrivacyPolicyHandler", "PrivacyDialogue/Card/OkButton"},
        {"DailyRewardDialogueHandler", "DailyRewardDialogue/Claim/ClaimButton"},
    };
    Launch l;
    l.Advance(1.6);
    l.Add(R"({"op":"ad","action":"wait"})");
    l.Frames(3);
    std::vector<int> looks;
    for (const auto& turn : turns) {
        looks.push_back(l.Look());
        l.Tap(turn.second);
        l.Frames(3);
    }
    const int clear = l.Look();
    const int play = l.Tap("Canvas/MainMenu/Buttons/PlayButton");
    l.Frames(2);
    const int garage = l.Active("Canvas/VehicleSelection");
    const auto a = l.Run(FreshDataDir("queue-first-launch"));
    for (std::size_t i = 0; i < turns.size(); ++i)
        EXPECT_EQ(Up(a, looks[i]), std::vector<std::string>{turns[i].first}) << "turn " << i + 1;
    EXPECT_TRUE(Up(a, clear).empty());
    EXPECT_TRUE(a[static_cast<std::size_t>(play)]["ok"].Bool());
    EXPECT_TRUE(a[static_cast<std::size_t>(garage)]["active"].Bool()) << "the menu takes the fourth tap";
}

// With the daily reward on screen the back key closes it and opens nothing
// beneath; the next press asks to leave.
TEST(DialogueTurnsTest, TheBackKeyClosesTheDailyRewardOnScreenBeforeItAsksToLeave) {
    Launch l;
    l.Advance(1.6);
    const int before = l.Look();
    l.Key("Escape");
    l.Frames(3);
    const int closed = l.Look();
    const int claim = l.Pref("LastSavedTime");
    l.Key("Escape");
    l.Frames(3);
    const int leave = l.Look();
    const int slow = l.TimeScale();
    const auto a = l.Run(WithNoticesSeen(FreshDataDir("queue-back-daily")));
    EXPECT_EQ(Up(a, before), std::vector<std::string>{"DailyRewardDialogueHandler"});
    EXPECT_TRUE(Up(a, closed).empty());
    EXPECT_EQ(a[static_cast<std::size_t>(claim)]["value"].String(""), "") << "closed, not claimed";
    EXPECT_EQ(Up(a, leave), std::vector<std::string>{"ExitButtonMainMenuHandler"});
    EXPECT_FLOAT_EQ(a[static_cast<std::size_t>(slow)]["timescale"].Float(), 0.01f);
}

// Pause, back key, no: the level is paused as before, its clock still
// crawling behind the pause screen.
TEST(DialogueTurnsTest, NoAfterTheBackKeyOverThePauseScreenLeavesTheLevelPaused) {
    Launch l;
    l.StartLevel(0);
    l.Tap("Canvas/GameplayUI/PauseButton");
    l.Frames(2);
    l.Key("Escape");
    l.Frames(2);
    const int asked = l.Look();
    const int no = l.Tap("ExitDialogue/NoButton");
    l.Frames(2);
    const int after = l.Look();
    const int scale = l.TimeScale();
    const int paused = l.Active("PauseScreen");
    const auto a = l.Run(WithNoticesSeen(FreshDataDir("queue-pause-no")));
    EXPECT_EQ(Up(a, asked), std::vector<std::string>{"ExitButtonGameplayHandler"});
    EXPECT_TRUE(a[static_cast<std::size_t>(no)]["ok"].Bool());
    EXPECT_TRUE(Up(a, after).empty());
    EXPECT_FLOAT_EQ(a[static_cast<std::size_t>(scale)]["timescale"].Float(), 0.01f);
    EXPECT_TRUE(a[static_cast<std::size_t>(paused)]["active"].Bool());
}

// A level that ends with a card pick: the result card shows all its stars
// before the pick covers it, and the back key leaves the pick alone (it
// has no close) rather than asking to leave beneath it.
TEST(DialogueTurnsTest, TheCardPickWaitsForTheStarsAndTheBackKeyLeavesItAlone) {
    Launch l;
    l.StartLevel(1);
    l.Add(R"({"op":"autopilot","on":true})");
    l.Advance(150);
    const int card = l.Active("RandomCardScreen");
    const int stars = l.Pref("StarsOfLevel1");
    std::vector<int> shown;
    for (int i = 1; i <= 3; ++i) shown.push_back(l.Active("LevelCompletePanel/Stars/Star" + std::to_string(i)));
    l.Key("Escape");
    l.Frames(3);
    const int still = l.Active("RandomCardScreen");
    const int after = l.Look();
    const int scale = l.TimeScale();
    const auto a = l.Run(WithNoticesSeen(FreshDataDir("queue-card")));
    ASSERT_TRUE(a[static_cast<std::size_t>(card)]["active"].Bool());
    const int earned = a[static_cast<std::size_t>(stars)]["value"].Int();
    ASSERT_GE(earned, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a[static_cast<std::size_t>(shown[i])]["self"].Bool(), i < earned) << "star " << i + 1;
    EXPECT_TRUE(a[static_cast<std::size_t>(still)]["active"].Bool());
    EXPECT_TRUE(Up(a, after).empty()) << "nothing opened beneath the pick";
    EXPECT_FLOAT_EQ(a[static_cast<std::size_t>(scale)]["timescale"].Float(), 1.0f);
}

// The menu's rating request (the second menu of a run) is not made right
// after a level the player left unfinished.
TEST(DialogueTurnsTest, NoRatingRequestRightAfterALevelLeftUnfinished) {
    struct Case {
        const char* name;
        std::vector<std::string> leave;  // taps or keys, then the menu
    };
    const Case cases[] = {
        {"home from pause", {"tap:Canvas/GameplayUI/PauseButton", "tap:PauseScreen/HomeButton"}},
        {"yes to leave", {"key:Escape", "tap:ExitDialogue/YesButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Launch l;
        l.Advance(1.6);
        l.Click("DailyRewardDialogue/CloseButton");
        l.StartLevel(0);
        for (const std::string& step : c.leave) {
            const std::string what = step.substr(step.find(':') + 1);
            if (step.rfind("key:", 0) == 0) l.Key(what);
            else l.Tap(what);
            l.Frames(2);
        }
        l.Advance(4);
        const int scene = l.Add(R"({"op":"scene"})");
        const int rateUs = l.Active("RateUsDialogue");
        const int logged = l.Log("No rating request now");
        const auto a = l.Run(WithNoticesSeen(FreshDataDir(std::string("queue-rating-") + c.name)));
        EXPECT_EQ(a[static_cast<std::size_t>(scene)]["scene"].String(), "MainMenu");
        EXPECT_FALSE(a[static_cast<std::size_t>(rateUs)]["active"].Bool());
        EXPECT_EQ(a[static_cast<std::size_t>(logged)]["count"].Int(), 1);
    }
}

}  // namespace
}  // namespace bc::e2e
