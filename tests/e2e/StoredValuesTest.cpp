// Stored values a player's file may hold, through the real game: a scene
// name that leads nowhere, a string that would forge log lines, a balance or
// a counter at the top of its range.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

#include "e2e/LaunchScript.h"
#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

// Builds one set_pref command for the script. Going through Json means a line break inside the
// value is dumped as an escape, so the command still fills a single line.
std::string SetString(const std::string& key, const std::string& value) {
    return Json::Object().Set("op", "set_pref").Set("key", key).Set("string", value).Dump() + "\n";
}

TEST(StoredValuesTest, ALoadingSceneWithNoUsableTargetGoesToTheMainMenu) {
    const std::string forged = "Nowhere\n[error] forged line \x1b[2J";
    std::string script;
    // The four unusable targets come first, the loading scene's own name and an empty string among
    // them, and the one good name last; the index checks below rely on that order.
    for (const std::string& target : {std::string("Nowhere"), std::string("QORNInGameLoadingAnimated"), std::string(),
                                      forged, std::string("Gameplay")}) {
        script += SetString("QORNSceneToLoadName", target) +
            R"({"op":"load","scene":"QORNInGameLoadingAnimated"}
{"op":"advance","seconds":3}
{"op":"scene"}
)";
    }
    script += R"({"op":"log","contains":"; loading MainMenu"})"
              "\n";
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("scene-to-load"), "--script", "-"}, script);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    // Five targets with four commands each, plus the closing log query, give 21 answers.
    ASSERT_EQ(a.size(), 21u) << r.log;
    // The scene answer is the fourth of each group: target 2, the empty string, is read at 4 * 2 +
    // 3 = 11.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(a[std::size_t(4 * i + 3)]["scene"].String(), "MainMenu") << "case " << i;
    EXPECT_EQ(a[19]["scene"].String(), "Gameplay") << "a good name is still followed";
    // One fallback message for each unusable target; Gameplay adds none.
    EXPECT_EQ(a[20]["count"].Int(), 4);
    // The doubled backslashes look for the escapes spelled out as visible characters, not for a
    // real line break or escape byte.
    EXPECT_NE(r.log.find("'Nowhere\\n[error] forged line \\x1b[2J' is no scene of the game"), std::string::npos)
        << r.log;
    std::istringstream lines(r.log);
    for (std::string line; std::getline(lines, line);) {
        // Searching backwards from position 0 matches only at the start of a line, so the forged
        // text may still appear inside the quoted name.
        EXPECT_NE(line.rfind("[error] forged", 0), 0u) << "a stored string forged a log line";
        EXPECT_EQ(line.find('\x1b'), std::string::npos) << "an escape sequence reached the terminal";
    }
}

TEST(StoredValuesTest, ALevelAwardStopsAtTheLargestBalance) {
    const int nearTop = 2'147'483'600;
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("coin-ceiling"), "--script", "-"},
                                R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"set_pref","key":"TotalLevels","int":12}
{"op":"set_pref","key":"TotalCoins","int":)" +
                                    std::to_string(nearTop) + R"(}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"autopilot","on":true}
{"op":"advance","seconds":150}
{"op":"active","object":"GameCompleteScreen"}
{"op":"pref","key":"TotalCoins"}
{"op":"text","object":"LevelCompletePanel/Coins"}
{"op":"text","object":"LevelCompletePanel/Balance/Total"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 12u);
    ASSERT_TRUE(a[8]["active"].Bool()) << "the level was completed";
    EXPECT_EQ(a[9]["value"].Int(), std::numeric_limits<int>::max());
    EXPECT_EQ(a[10]["text"].String(), "Coins Earned:     47") << "what reached the balance";
    EXPECT_EQ(a[11]["text"].String(), "2147483647");
    EXPECT_NE(r.log.find("TotalCoins stops at 2147483647"), std::string::npos) << r.log;
}

// The launch count, a rating event's count and an ad moment's skip count, all
// at the largest int: the next launch and the next moments count on without
// wrapping round to the most negative int, so each still comes due (and is
// counted again from none).
TEST(StoredValuesTest, CountersAtTheLargestIntStopThereInsteadOfWrapping) {
    constexpr int kTop = std::numeric_limits<int>::max();
    const std::string dir = WithNoticesSeen(FreshDataDir("counter-ceiling"));
    LaunchScript setUp;
    setUp.Advance(0.1);
    for (const char* key : {"LaunchedCount", "GameComplete", "PlayButtonPressSkipCount"}) setUp.SetInt(key, kTop);
    setUp.Run(dir);

    LaunchScript l;
    l.Advance(1.6);
    l.Tap("DailyRewardDialogue/CloseButton");  // the rating request's turn comes after the daily reward's
    l.Frames(2);
    const int launches = l.Pref("LaunchedCount");
    const int asked = l.Find("RatingDialogueHandler");
    l.Tap("RatingDialogue/Card/RemindMeLaterButton");
    l.Frames(2);
    l.Add(R"({"op":"load","scene":"AdsTestScene"})");
    l.Frames(2);
    l.Add(R"({"op":"ad","action":"wait"})");
    l.Click("GameCompleteButton");
    l.Click("PlayButtonPressButton");
    const int completed = l.Pref("GameComplete");
    const int skipped = l.Pref("PlayButtonPressSkipCount");
    const auto a = l.Run(dir);
    EXPECT_EQ(a[launches]["value"].Int(-1), 0) << "the launch limit was passed, so the count starts again";
    EXPECT_EQ(a[asked]["objects"].size(), 1u) << "and the rating is asked";
    EXPECT_EQ(a[completed]["value"].Int(-1), 0);
    EXPECT_EQ(a[skipped]["value"].Int(-1), 0) << "the skips are used up: this request goes ahead";
}

}  // namespace
}  // namespace bc::e2e
