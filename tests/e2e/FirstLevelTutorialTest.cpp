// The driving tutorial of the first level through the real game: its panels
// in turn, completed by the real pedals, arrows and keys, the clock held
// while it runs; and no tutorial once the player has finished a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

const char* kToFirstLevel = R"({"op":"set_pref","key":"SelectedLevel","int":0}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
)";

// Runs `lines` after the objective screen of the first level, on a fresh store.
std::vector<Json> Play(const std::string& name, const std::string& before, const std::string& lines,
                       RunResult* out = nullptr) {
    const RunResult r =
        RunGame({"--headless", "--data-dir", FreshDataDir(name), "--script", "-"}, before + kToFirstLevel + lines);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    if (out) *out = r;
    return Answers(r);
}

std::string Active(const char* object) { return std::string(R"({"op":"active","object":")") + object + "\"}\n"; }

// "MM:SS" as seconds.
int Seconds(const std::string& clock) { return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2)); }

constexpr int kFirst = 4;  // answers to the lines before the tutorial's

TEST(FirstLevelTutorial, OnScreenPressesCompleteTheStepsInTurnWhileTheClockWaits) {
    const auto a = Play("tutorial-touch", "",
                        R"({"op":"frames","n":30}
)" + Active("WelcomeHelp") +  // 5: not yet, after its delay
                            R"({"op":"advance","seconds":0.7}
)" + Active("WelcomeHelp") + Active("ResetButton") +
                            Active("Camera Switch Button") + Active("GasPedal") +
                            R"({"op":"text","object":"TimerText"}
{"op":"pointer","object":"GasPedal","state":"down"}
{"op":"pointer","object":"GasPedal","state":"up"}
{"op":"advance","seconds":1}
)" + Active("WelcomeHelp") + Active("DriveHelp") +  // 15, 16: the gas out of turn changed nothing
                            R"({"op":"tap","object":"GotItButton"}
{"op":"advance","seconds":1}
)" + Active("WelcomeHelp") + Active("DriveHelp") +  // 19, 20
                            R"({"op":"pointer","object":"BrakeButton","state":"down"}
{"op":"pointer","object":"BrakeButton","state":"up"}
{"op":"advance","seconds":1.5}
)" + Active("DriveHelp") + Active("BrakeHelp") +  // 24, 25: the brake out of turn changed nothing
                            R"({"op":"pointer","object":"GasPedal","state":"down"}
{"op":"advance","seconds":1.2}
)" + Active("DriveHelp") + Active("RaceHelp") +  // 28, 29
                            R"({"op":"advance","seconds":1.5}
)" + Active("RaceHelp") +  // 31: held long enough
                            R"({"op":"pointer","object":"GasPedal","state":"up"}
{"op":"advance","seconds":1}
)" + Active("BrakeHelp") +  // 34
                            R"({"op":"pointer","object":"BrakeButton","state":"down"}
{"op":"pointer","object":"BrakeButton","state":"up"}
{"op":"advance","seconds":1}
)" + Active("BrakeHelp") + Active("SteerHelp") +  // 38, 39
                            R"({"op":"text","object":"TimerText"}
{"op":"pointer","object":"RightArrow","state":"down"}
{"op":"pointer","object":"RightArrow","state":"up"}
{"op":"frames","n":2}
{"op":"find","component":"TutorialManager"}
{"op":"find","component":"TutorialCompleteTests"}
)" + Active("ResetButton") + Active("Camera Switch Button") +
                            Active("GasPedal") + Active("LeftArrow") +
                            R"({"op":"advance","seconds":3}
{"op":"text","object":"TimerText"}
)");
    ASSERT_EQ(a.size(), std::size_t(kFirst + 48));
    EXPECT_FALSE(a[5]["active"].Bool()) << "the welcome waits for its delay";
    EXPECT_TRUE(a[7]["active"].Bool()) << "then shows";
    EXPECT_FALSE(a[8]["active"].Bool()) << "the reset waits for the end of the tutorial";
    EXPECT_FALSE(a[9]["active"].Bool()) << "so does the camera switch";
    EXPECT_TRUE(a[10]["active"].Bool()) << "the pedals stay, to be tried";
    const std::string held = a[11]["text"].String();
    EXPECT_TRUE(a[15]["active"].Bool());
    EXPECT_FALSE(a[16]["active"].Bool());
    EXPECT_FALSE(a[19]["active"].Bool()) << "got it closes the welcome";
    EXPECT_TRUE(a[20]["active"].Bool()) << "and the gas panel follows";
    EXPECT_TRUE(a[24]["active"].Bool());
    EXPECT_FALSE(a[25]["active"].Bool());
    EXPECT_FALSE(a[28]["active"].Bool()) << "the gas pedal drives off";
    EXPECT_TRUE(a[29]["active"].Bool()) << "then: keep it down";
    EXPECT_FALSE(a[31]["active"].Bool());
    EXPECT_TRUE(a[34]["active"].Bool());
    EXPECT_FALSE(a[38]["active"].Bool()) << "the brake pedal";
    EXPECT_TRUE(a[39]["active"].Bool()) << "then the steering";
    EXPECT_EQ(a[40]["text"].String(), held) << "the clock waited all along";
    EXPECT_EQ(a[44]["objects"].size(), 0u) << "an arrow ends the tutorial";
    EXPECT_EQ(a[45]["objects"].size(), 0u);
    for (int i = 46; i < 50; ++i) EXPECT_TRUE(a[std::size_t(i)]["active"].Bool()) << "every control is up: " << i;
    EXPECT_LE(Seconds(a[51]["text"].String()), Seconds(held) - 2) << "and the clock runs again";
}

TEST(FirstLevelTutorial, TheKeysCompleteTheStepsToo) {
    const auto a = Play("tutorial-keys", "",
                        R"({"op":"advance","seconds":1.2}
{"op":"click","object":"GotItButton"}
{"op":"advance","seconds":1}
{"op":"key","key":"W","state":"down"}
{"op":"advance","seconds":1}
)" + Active("DriveHelp") + Active("RaceHelp") +  // 9, 10
                            R"({"op":"advance","seconds":1.6}
{"op":"key","key":"W","state":"up"}
{"op":"advance","seconds":1}
)" + Active("RaceHelp") + Active("BrakeHelp") +  // 14, 15
                            R"({"op":"key","key":"Space","state":"tap"}
{"op":"advance","seconds":1}
)" + Active("BrakeHelp") + Active("SteerHelp") +  // 18, 19
                            R"({"op":"key","key":"A","state":"tap"}
{"op":"frames","n":2}
{"op":"find","component":"TutorialManager"}
)" + Active("ResetButton"));
    ASSERT_EQ(a.size(), std::size_t(kFirst + 20));
    EXPECT_FALSE(a[9]["active"].Bool()) << "W drives off";
    EXPECT_TRUE(a[10]["active"].Bool());
    EXPECT_FALSE(a[14]["active"].Bool()) << "W held: full speed";
    EXPECT_TRUE(a[15]["active"].Bool());
    EXPECT_FALSE(a[18]["active"].Bool()) << "Space brakes";
    EXPECT_TRUE(a[19]["active"].Bool());
    EXPECT_EQ(a[22]["objects"].size(), 0u) << "A steers: the tutorial is over";
    EXPECT_TRUE(a[23]["active"].Bool());
}

// Steering is the last step: tried first, the player plainly knows the
// controls, and the tutorial ends at once with every control up.
TEST(FirstLevelTutorial, SteeringOutOfTurnEndsTheTutorial) {
    const auto a = Play("tutorial-steer-first", "",
                        R"({"op":"advance","seconds":1.2}
{"op":"pointer","object":"LeftArrow","state":"down"}
{"op":"pointer","object":"LeftArrow","state":"up"}
{"op":"frames","n":2}
{"op":"find","component":"TutorialManager"}
)" + Active("Camera Switch Button"));
    ASSERT_EQ(a.size(), std::size_t(kFirst + 6));
    EXPECT_EQ(a[8]["objects"].size(), 0u);
    EXPECT_TRUE(a[9]["active"].Bool());
}

// Time spent learning is not time taken: a player who reads the welcome for
// ten seconds and tries every control, then drives the course, finishes it
// with the time of the drive alone, where the same run as a replay (no
// tutorial) counts every second.
TEST(FirstLevelTutorial, TheLearningTimeCountsNeitherAgainstTheClockNorTheStars) {
    // The replay has no welcome to close: a frame stands in for the click.
    auto run = [](const char* gotIt) {
        return std::string(R"({"op":"advance","seconds":10}
)") + gotIt +
            R"({"op":"advance","seconds":1}
{"op":"key","key":"W","state":"down"}
{"op":"advance","seconds":3}
{"op":"key","key":"W","state":"up"}
{"op":"advance","seconds":1}
{"op":"key","key":"Space","state":"tap"}
{"op":"advance","seconds":1}
{"op":"key","key":"D","state":"tap"}
{"op":"autopilot","on":true}
{"op":"advance","seconds":150}
{"op":"active","object":"GameCompleteScreen"}
{"op":"text","object":"LevelCompletePanel/Time"}
)";
    };
    const auto learning = Play("tutorial-learning", "", run(R"({"op":"click","object":"GotItButton"}
)"));
    const auto replay = Play("tutorial-replay", R"({"op":"set_pref","key":"StarsOfLevel0","int":1}
)",
                             run(R"({"op":"frames","n":1}
)"));
    ASSERT_EQ(learning.size(), std::size_t(kFirst + 14));
    ASSERT_EQ(replay.size(), std::size_t(kFirst + 15));
    EXPECT_TRUE(learning[16]["active"].Bool()) << "the first level is finished after the tutorial";
    EXPECT_TRUE(replay[17]["active"].Bool());
    auto taken = [](const Json& answer) {
        const std::string text = answer["text"].String();
        return Seconds(text.substr(text.size() - 5));
    };
    EXPECT_LE(taken(learning[17]), taken(replay[18]) - 12) << "the welcome and the tries were not counted";
}

// A player who has finished any level, or who plays another level, drives
// with no tutorial and the clock running from the start.
TEST(FirstLevelTutorial, NoTutorialOnceALevelIsFinishedOrOnOtherLevels) {
    struct Case {
        const char* name;
        const char* before;
    } cases[] = {
        {"first-level-done", R"({"op":"set_pref","key":"StarsOfLevel0","int":1}
)"},
        {"later-level-done", R"({"op":"set_pref","key":"StarsOfLevel5","int":2}
)"},
    };
    for (const Case& c : cases) {
        const auto a = Play(std::string("tutorial-") + c.name, c.before,
                            R"({"op":"advance","seconds":3}
{"op":"find","component":"TutorialManager"}
)" + Active("ResetButton") + R"({"op":"text","object":"TimerText"}
)");
        ASSERT_EQ(a.size(), std::size_t(kFirst + 5)) << c.name;
        EXPECT_EQ(a[6]["objects"].size(), 0u) << c.name;
        EXPECT_TRUE(a[7]["active"].Bool()) << c.name;
        EXPECT_LE(Seconds(a[8]["text"].String()), 84 - 2) << c.name << ": the clock runs";
    }
    const RunResult second =
        RunGame({"--headless", "--data-dir", FreshDataDir("tutorial-second-level"), "--script", "-"},
                R"({"op":"set_pref","key":"SelectedLevel","int":1}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"click","object":"OkButton"}
{"op":"advance","seconds":2}
{"op":"find","component":"TutorialManager"}
)");
    ASSERT_EQ(second.exitCode, 0) << second.log;
    const auto b = Answers(second);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[5]["objects"].size(), 0u) << "the second level has no tutorial";
}

}  // namespace
}  // namespace bc::e2e
