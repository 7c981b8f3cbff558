// The headless demo, as `backcountry` runs it without a display: the
// autopilot drives level 1 and the demo reports the result screen's figures.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "RunGame.h"

namespace bc::e2e {
namespace {

TEST(HeadlessDemoTest, TheAutopilotsDriveIsTimed) {
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir("headless-demo")}, "");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    ASSERT_FALSE(r.answers.empty()) << r.log;
    const std::string& line = r.answers[0];
    std::smatch time;
    ASSERT_TRUE(std::regex_search(line, time, std::regex(R"(Time taken:\s*(\d+):(\d+))"))) << line;
    const int seconds = std::stoi(time[1].str()) * 60 + std::stoi(time[2].str());
    // A first run's tutorial would hold the clock for the whole drive.
    EXPECT_GT(seconds, 10) << line;
    EXPECT_NE(line.find("finished level 1"), std::string::npos) << line;
}

// Started as a player would, with no display anywhere: the game says so and
// plays the demo to its end, rather than running unseen with the data
// folder held. `timeout` ends a run that would never end.
TEST(HeadlessDemoTest, WithoutADisplayTheGameSaysSoAndRunsTheDemo) {
    const std::string dir = FreshDataDir("no-display");
    const std::string launcher =
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 240 '") + BC_BACKCOUNTRY + "'";
    const RunResult r = RunGameVia(launcher, {"--data-dir", dir}, "");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    ASSERT_FALSE(r.answers.empty()) << r.log;
    EXPECT_NE(r.answers[0].find("finished level 1"), std::string::npos) << r.answers[0];
    EXPECT_NE(r.log.find("No display: running the headless demo"), std::string::npos) << r.log;
    // The folder was let go: the next launch on it starts.
    const RunResult next = RunGame({"--headless", "--data-dir", dir, "--script", "-"}, "{\"op\":\"scene\"}\n");
    EXPECT_EQ(next.exitCode, 0) << next.log;
}

}  // namespace
}  // namespace bc::e2e
