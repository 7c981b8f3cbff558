/*
 * Runs the game with scripts of one JSON command per line and checks the answers, which come back
 * one per command and in the same order. The tests go from a script that works, through taps and
 * lines that must be refused, to the command line itself. They rely on the exit codes to tell the
 * cases apart: 0 for a clean run, 1 when a command answered an error, 2 when the command line was
 * refused. An answer is found by its index, so adding a line to a script shifts the indexes after
 * it.
 */
#include <gtest/gtest.h>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

// What the script sets up is read back by later lines: the click must show as 100 coins in the
// text and in the stored value alike, and the diamonds as the -3 written before. The script has 22
// lines but 21 answers, as quit is the last to be answered.
TEST(AutomationDriverTest, AnswersEveryCommandAgainstTheTestScene) {
    const std::string dir = FreshDataDir("driver");
    const RunResult r = RunGame({"--headless", "--data-dir", dir, "--script", "-"},
                                R"({"op":"load","scene":"BalanceTest"}
{"op":"scene"}
{"op":"set_pref","key":"TotalDiamonds","int":-3}
{"op":"set_pref","key":"Volume","float":0.5}
{"op":"set_pref","key":"LastSavedTime","string":"2026-12-23 10:00"}
{"op":"click","object":"Canvas/AddCoinsButton"}
{"op":"advance","seconds":0.5}
{"op":"text","object":"CoinsText"}
{"op":"text","object":"Canvas/DiamondsText"}
{"op":"pref","key":"TotalCoins"}
{"op":"pref","key":"Volume"}
{"op":"pref","key":"LastSavedTime"}
{"op":"pref","key":"StarsOfLevel0"}
{"op":"active","object":"HiddenPanel/Label"}
{"op":"transform","object":"Marker"}
{"op":"key","key":"Space","state":"tap"}
{"op":"axis","name":"Vertical","value":1}
{"op":"frames","n":3}
{"op":"timescale"}
{"op":"log","contains":"no such line anywhere"}
{"op":"quit"}
{"op":"scene"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 21u) << "everything after quit is ignored";
    EXPECT_EQ(a[1]["scene"].String(), "BalanceTest");
    EXPECT_EQ(a[7]["text"].String(), "100");
    EXPECT_EQ(a[8]["text"].String(), "-3");
    // Compares the whole answer as text, so an extra field or a different type fails here too.
    EXPECT_EQ(a[9].Dump(), R"({"key":"TotalCoins","type":"int","value":100})");
    EXPECT_EQ(a[10]["type"].String(), "float");
    EXPECT_FLOAT_EQ(a[10]["value"].Float(), 0.5f);
    EXPECT_EQ(a[11]["value"].String(), "2026-12-23 10:00");
    EXPECT_EQ(a[12]["type"].String(), "absent");
    // The fallback passed in is the wrong answer on purpose, here and in the count below, so that
    // a missing field cannot pass for the expected value.
    EXPECT_FALSE(a[13]["active"].Bool(true));
    EXPECT_FLOAT_EQ(a[14]["position"][1].Float(), 2.0f);
    EXPECT_NEAR(a[14]["euler"][1].Float(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(a[18]["timescale"].Float(), 1.0f);
    EXPECT_EQ(a[19]["count"].Int(-1), 0);
    EXPECT_TRUE(a[20]["ok"].Bool());

    // What was set survives into the next run of the same data folder.
    const RunResult again =
        RunGame({"--headless", "--data-dir", dir, "--script", "-"}, "{\"op\":\"pref\",\"key\":\"TotalCoins\"}\n");
    ASSERT_EQ(again.answers.size(), 1u);
    EXPECT_EQ(Json::Parse(again.answers[0])["value"].Int(), 100);
}

TEST(AutomationDriverTest, TapGoesThroughTheUiHitTesting) {
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("tap"), "--script", "-"},
                                R"({"op":"load","scene":"BalanceTest"}
{"op":"tap","object":"AddCoinsButton"}
{"op":"tap","x":5,"y":5}
{"op":"frames","n":1}
{"op":"text","object":"CoinsText"}
{"op":"tap","object":"Marker"}
)");
    // The exit code is not checked, because the last tap is meant to answer an error.
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 6u) << r.log;
    EXPECT_NEAR(a[1]["x"].Float(), 640.0f, 1.0f);  // the centre of a 1280 x 720 screen
    EXPECT_TRUE(a[2]["ok"].Bool()) << "a tap on empty screen presses nothing";
    // A press adds 100, so a tap in the corner that also reached the button would have made it
    // 200.
    EXPECT_EQ(a[4]["text"].String(), "100") << "only the tap on the button counted";
    EXPECT_TRUE(a[5].Has("error")) << "a scene object is not on the screen";
}

TEST(AutomationDriverTest, BadLinesAnswerErrorsAndTheRunGoesOn) {
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("bad"), "--script", "-"},
                                R"({"op":"load","scene":"BalanceTest"}
not json
[1,2]
{"nop":1}
{"op":"fly"}
{"op":"text","object":"Nowhere"}
{"op":"click","object":"Marker"}
{"op":"advance","seconds":-1}
{"op":"key","key":"Hyperdrive","state":"down"}
{"op":"set_pref","key":"K","int":1.5}
{"op":"screenshot","path":"/tmp/never.png"}
{"op":"scene"}
)");
    EXPECT_EQ(r.exitCode, 1);
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 12u);
    for (std::size_t i = 1; i + 1 < a.size(); ++i) EXPECT_TRUE(a[i].Has("error")) << r.answers[i];
    EXPECT_EQ(a[11]["scene"].String(), "BalanceTest");
}

TEST(AutomationDriverTest, BadCommandLineIsRefusedWithUsage) {
    // Covers values that do not parse or are out of range, an unknown option, a missing value, an
    // option standing where a value belongs, and an option given twice.
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--frame-dt", "zero"},
                                               {"--seed", "-1"},
                                               {"--bogus"},
                                               {"--data-dir"},
                                               {"--data-dir", "--headless"},
                                               {"--headless", "--seed", "1", "--seed", "2"}}) {
        const RunResult r = RunGame(args, "");
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.log.find("usage:"), std::string::npos);
    }
}

TEST(AutomationDriverTest, VersionAndTheOneWordFormReachTheGame) {
    const RunResult version = RunGame({"--version"}, "");
    EXPECT_EQ(version.exitCode, 0);
    ASSERT_EQ(version.answers.size(), 1u);
    // A match at position 0 means that the line starts with the name and a space; what follows is
    // left open, so a new version does not break the test.
    EXPECT_EQ(version.answers[0].rfind("backcountry ", 0), 0u) << version.answers[0];

    // The same options as elsewhere, but joined to their values by "=". The quality read back
    // shows that the value arrived and not just that the form was accepted.
    const RunResult r = RunGame({"--headless", "--data-dir=" + FreshDataDir("one-word"), "--quality=1", "--script=-"},
                                "{\"op\":\"settings\"}\n");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    ASSERT_EQ(r.answers.size(), 1u) << r.log;
    EXPECT_EQ(Json::Parse(r.answers[0])["quality"].Int(-1), 1);
}

}  // namespace
}  // namespace bc::e2e
