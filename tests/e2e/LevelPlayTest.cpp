// Whole levels through the real game: the automation driver, the autopilot
// and the real physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"
#include "rewards/CardGiftTable.h"

namespace bc::e2e {
namespace {

// Each test writes a script of JSON lines, plays it in one headless run of the game on a data
// folder of its own, and checks the answers by position. Set makes one such line, newline
// included, so calls can be chained in front of the scene load and the preferences are in place
// when the level starts. A Set takes an answer too: with two of them in front, the load is answer
// 2. The exit code and the number of answers are asserted before any answer is read. SelectedLevel
// counts from zero, so 2 is the third level.
std::string Set(const std::string& key, int value) {
    return R"({"op":"set_pref","key":")" + key + R"(","int":)" + std::to_string(value) + "}\n";
}

// The parameter is the level's index from zero, as SelectedLevel stores it.
class AutopilotLevelTest : public ::testing::TestWithParam<int> {};

TEST_P(AutopilotLevelTest, FinishesBeforeTimeRunsOutAndScores) {
    const int level = GetParam();
    // A player who has finished the first level (for it, a replay): the clock
    // runs from the start, with no driving tutorial holding it.
    // A level that ends with a card pick takes the first card on the way.
    const bool gift = CardGiftTable::Read(CardGiftTable::Path()).GivesCardOn(level);
    // Goes between the drive and the checks: the card is picked, given a second and closed with
    // DoneButton before the complete screen is looked for.
    const std::string pick = gift ? R"({"op":"click","object":"RandomCardScreen/Cards/Card1/Pick"}
{"op":"advance","seconds":1}
{"op":"click","object":"DoneButton"}
{"op":"frames","n":2}
)"
                                  : "";
    // The four lines of the card pick push the later answers back by four: the complete screen is
    // answer 10 without a card and 14 with one.
    const std::size_t o = gift ? 4 : 0;
    // The level under test is the last one unlocked, so finishing it can open the next. The 500
    // coins are the known start for the sums below.
    const std::string script = Set("SelectedLevel", level) + Set("TotalLevels", 12) +
        Set("UnlockedLevelsCount", level + 1) + Set("StarsOfLevel0", 1) + Set("TotalCoins", 500) +
        R"({"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"autopilot","on":true}
{"op":"advance","seconds":150}
)" + pick +
        R"({"op":"active","object":"GameCompleteScreen"}
{"op":"active","object":"GameFailScreen"}
{"op":"pref","key":"StarsOfLevel)" +
        std::to_string(level) + R"("}
{"op":"pref","key":"TotalCoins"}
{"op":"pref","key":"UnlockedLevelsCount"}
{"op":"text","object":"LevelCompletePanel/Coins"}
{"op":"pref","key":"TotalDiamonds"}
{"op":"text","object":"LevelCompletePanel/Balance/Total"}
)";
    const RunResult r =
        RunGame({"--headless", "--data-dir", FreshDataDir("level" + std::to_string(level)), "--script", "-"}, script);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 18u + o);
    EXPECT_TRUE(a[10 + o]["active"].Bool()) << "complete screen";
    EXPECT_FALSE(a[11 + o]["active"].Bool()) << "fail screen";
    const int stars = a[12 + o]["value"].Int();
    EXPECT_EQ(stars, 3) << "a clean autopilot run earns three stars";
    // Worked out from the stars actually earned, so with two stars the check above fails but the
    // coin checks still compare with 150.
    const int award = stars == 3 ? 300 : stars == 2 ? 150 : 100;
    // What is left of the balance after the starting coins and the award: with three stars, 800
    // means no coins from a card and 850 a card worth 50.
    const int giftCoins = a[13 + o]["value"].Int() - (500 + award);
    const int diamonds = a[16 + o]["value"].Int();
    if (gift) {
        // The != between two truths holds when exactly one is true, so neither an empty card nor
        // one paying both passes.
        EXPECT_TRUE((giftCoins > 0) != (diamonds > 0)) << "the card paid one gift: " << giftCoins << ", " << diamonds;
    } else {
        EXPECT_EQ(giftCoins, 0);
        EXPECT_EQ(diamonds, 0);
    }
    // The count starts at level + 1. Index 4 goes from 5 to 6, index 10 from 11 to 12, and index
    // 11, the last level, stays at 12.
    EXPECT_EQ(a[14 + o]["value"].Int(), level + 1 < 12 ? level + 2 : 12) << "the next level unlocks, if there is one";
    EXPECT_EQ(a[15 + o]["text"].String(), "Coins Earned:     " + std::to_string(award)) << "this run's coins";
    EXPECT_EQ(a[17 + o]["text"].String(), std::to_string(a[13 + o]["value"].Int()))
        << "beside them the balance, a card's coins included";
}

// Range leaves its end out, so indices 0 to 11 run, named Level1 to Level12.
INSTANTIATE_TEST_SUITE_P(EveryLevel, AutopilotLevelTest, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int>& shown) {
                             return "Level" + std::to_string(shown.param + 1);
                         });

TEST(LevelPlayTest, NoInputRunsOutOfTimeIntoTheFailScreenOnce) {
    const RunResult r =
        RunGame({"--headless", "--data-dir", FreshDataDir("timeup"), "--frame-dt", "0.05", "--script", "-"},
                // A replay of the first level: its first run's tutorial holds the clock.
                Set("SelectedLevel", 0) + Set("StarsOfLevel0", 2) + R"({"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"advance","seconds":95}
{"op":"active","object":"GameFailScreen"}
{"op":"timescale"}
{"op":"advance","seconds":20}
{"op":"log","contains":"Time's Up . . . . .. . . . .  ."}
{"op":"pref","key":"StarsOfLevel0"}
{"op":"active","object":"GameCompleteScreen"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_TRUE(a[6]["active"].Bool());
    EXPECT_FLOAT_EQ(a[7]["timescale"].Float(), 0.01f);
    // Counted after another advance of 20 seconds, so a time-up that fired again would make it
    // more than one.
    EXPECT_EQ(a[9]["count"].Int(), 1);
    EXPECT_EQ(a[10]["value"].Int(), 2) << "a failed level writes nothing";
    EXPECT_FALSE(a[11]["active"].Bool());
}

// The key is released before the gas pedal is pressed, and the gas pedal and arrow before the
// brake, so each of the three vehicle readings tests its own controls.
TEST(LevelPlayTest, KeyboardPedalsAndArrowsDriveTheVehicle) {
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("controls"), "--script", "-"},
                                Set("SelectedLevel", 2) + R"({"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"key","key":"UpArrow","state":"down"}
{"op":"advance","seconds":4}
{"op":"vehicle"}
{"op":"key","key":"UpArrow","state":"up"}
{"op":"pointer","object":"GasPedal","state":"down"}
{"op":"pointer","object":"LeftArrow","state":"down"}
{"op":"advance","seconds":2}
{"op":"vehicle"}
{"op":"pointer","object":"LeftArrow","state":"up"}
{"op":"pointer","object":"GasPedal","state":"up"}
{"op":"pointer","object":"BrakeButton","state":"down"}
{"op":"advance","seconds":3}
{"op":"vehicle"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 17u);
    EXPECT_GT(a[6]["speed"].Float(), 5.0f) << "the up arrow drives";
    // Index 2 of a position runs along the course, 0 across it, and 1 is the height.
    EXPECT_GT(a[6]["position"][2].Float(), 10.0f) << "forward, along the course";
    // Measured from the reading before the turn, with left towards smaller x. The margin of 3
    // keeps a slight drift from passing as steering.
    EXPECT_LT(a[11]["position"][0].Float(), a[6]["position"][0].Float() - 3.0f) << "the left arrow steers left";
    EXPECT_LT(a[16]["speed"].Float(), 1.0f) << "the brake pedal stops the vehicle";
}

// Automation's axes hold with the on-screen controls up, untouched; a
// touched pedal takes over while held and hands back once released.
TEST(LevelPlayTest, AutomationAxesHoldWhileTheOnScreenControlsAreUp) {
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("axes"), "--script", "-"},
                                Set("SelectedLevel", 2) + R"({"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"active","object":"GasPedal"}
{"op":"axis","name":"Vertical","value":1}
{"op":"advance","seconds":4}
{"op":"vehicle"}
{"op":"axis","name":"Horizontal","value":-1}
{"op":"advance","seconds":2}
{"op":"vehicle"}
{"op":"axis","name":"Horizontal","value":0}
{"op":"axis","name":"Vertical","value":0}
{"op":"pointer","object":"BrakeButton","state":"down"}
{"op":"advance","seconds":1}
{"op":"pointer","object":"BrakeButton","state":"up"}
{"op":"frames","n":2}
{"op":"vehicle"}
{"op":"axis","name":"Vertical","value":1}
{"op":"advance","seconds":3}
{"op":"vehicle"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 21u);
    // Asserted rather than expected: with the controls hidden, the rest would say nothing about
    // axes holding while they are up.
    ASSERT_TRUE(a[4]["active"].Bool()) << "the on-screen controls are up";
    EXPECT_GT(a[7]["speed"].Float(), 5.0f) << "the automation's throttle drives";
    EXPECT_GT(a[7]["position"][2].Float(), 10.0f);
    EXPECT_LT(a[10]["position"][0].Float(), a[7]["position"][0].Float() - 2.0f) << "its steering turns left";
    EXPECT_LT(a[17]["speed"].Float(), 1.5f) << "the held brake pedal took over (held longer, it reverses)";
    // Compared with the reading just after braking, so speed left over from the first drive cannot
    // pass for the axis taking hold again.
    EXPECT_GT(a[20]["speed"].Float(), a[17]["speed"].Float() + 3.0f) << "after release the automation drives again";
}

// Off the track the land ends in a wall: a player backing away from the
// start of the first level for half a minute stays on the land, stopped by
// the wall rather than rescued after a fall.
TEST(LevelPlayTest, ReversingOffTheBackOfTheCourseStopsAtTheWall) {
    // DownArrow is pressed once and stays down through all three advances, since no line releases
    // it.
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("reverse"), "--script", "-"},
                                Set("SelectedLevel", 0) + R"({"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"vehicle"}
{"op":"key","key":"DownArrow","state":"down"}
{"op":"advance","seconds":10}
{"op":"vehicle"}
{"op":"advance","seconds":10}
{"op":"vehicle"}
{"op":"advance","seconds":10}
{"op":"vehicle"}
{"op":"log","contains":"fell out of the world"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 13u);
    const float startZ = a[5]["position"][2].Float();
    float furthest = 0;
    // These answers are the vehicle after 10, 20 and 30 seconds of reversing.
    for (std::size_t i : {7u, 9u, 11u}) {
        EXPECT_GT(a[i]["position"][1].Float(), -40.0f) << "answer " << i << ": still on the land";
        furthest = std::max(furthest, startZ - a[i]["position"][2].Float());
    }
    EXPECT_GT(furthest, 40.0f) << "the vehicle did back away";
    EXPECT_LT(furthest, 200.0f) << "but not past the edge of the land";
    // The heights are samples ten seconds apart; a fall and rescue between two of them would show
    // up in the log alone.
    EXPECT_EQ(a[12]["count"].Int(), 0) << "the wall held it; no rescue was needed";
}

// Before the first gate Reset has nowhere to take the vehicle back to: it
// says so for a moment under the clock instead of doing nothing to see.
TEST(LevelPlayTest, ResetBeforeTheFirstGateSaysWhereItTakesYou) {
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("reset-hint"), "--script", "-"},
                                Set("SelectedLevel", 0) + Set("StarsOfLevel0", 1) +
                                    R"({"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"frames","n":10}
{"op":"active","object":"ResetHint"}
{"op":"tap","object":"ResetButton"}
{"op":"frames","n":2}
{"op":"active","object":"ResetHint"}
{"op":"text","object":"ResetHint/Text"}
{"op":"advance","seconds":2}
{"op":"active","object":"ResetHint"}
{"op":"advance","seconds":1}
{"op":"active","object":"ResetHint"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 15u);
    EXPECT_FALSE(a[6]["active"].Bool()) << "not before a press";
    EXPECT_TRUE(a[9]["active"].Bool()) << "the press shows it";
    EXPECT_EQ(a[10]["text"].String(), "Reset takes you back to the last gate passed");
    // Still up two seconds after the press and gone after a third, so the hint lasts between two
    // and three seconds.
    EXPECT_TRUE(a[12]["active"].Bool()) << "for a moment of game time";
    EXPECT_FALSE(a[14]["active"].Bool()) << "then it goes";
}

// The game is slowed and let go by the pause screen, then by the exit dialogue, and at last left
// from the pause screen. The timescale is read while each is open and again after it closes,
// because a screen that closed without restoring it would leave the game at a hundredth of its
// speed.
TEST(LevelPlayTest, PauseResumeExitDialogueAndHome) {
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("screens"), "--script", "-"},
                                Set("SelectedLevel", 11) + Set("TotalLevels", 12) + R"({"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"click","object":"PauseButton"}
{"op":"timescale"}
{"op":"active","object":"PauseScreen"}
{"op":"click","object":"ResumeButton"}
{"op":"timescale"}
{"op":"key","key":"Escape","state":"tap"}
{"op":"frames","n":2}
{"op":"active","object":"ExitDialogue"}
{"op":"timescale"}
{"op":"click","object":"NoButton"}
{"op":"frames","n":2}
{"op":"timescale"}
{"op":"scene"}
{"op":"click","object":"PauseButton"}
{"op":"click","object":"PauseScreen/HomeButton"}
{"op":"advance","seconds":6}
{"op":"scene"}
{"op":"timescale"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 23u);
    EXPECT_FLOAT_EQ(a[6]["timescale"].Float(), 0.01f);
    EXPECT_TRUE(a[7]["active"].Bool());
    EXPECT_FLOAT_EQ(a[9]["timescale"].Float(), 1.0f);
    EXPECT_TRUE(a[12]["active"].Bool()) << "the back key opens the exit dialogue";
    EXPECT_FLOAT_EQ(a[13]["timescale"].Float(), 0.01f);
    EXPECT_FLOAT_EQ(a[16]["timescale"].Float(), 1.0f);
    EXPECT_EQ(a[17]["scene"].String(), "Gameplay");
    EXPECT_EQ(a[21]["scene"].String(), "MainMenu");
    // HomeButton was pressed while the pause had the game slowed, and ResumeButton is not part of
    // this path, so leaving must set the speed back as well.
    EXPECT_FLOAT_EQ(a[22]["timescale"].Float(), 1.0f);
}

}  // namespace
}  // namespace bc::e2e
