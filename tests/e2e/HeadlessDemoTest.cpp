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

}  // namespace
}  // namespace bc::e2e
