#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bc {
namespace {

bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
    args.insert(args.begin(), "backcountry");
    return ParseCommandLine(int(args.size()), args.data(), options, error);
}

TEST(CommandLine, WindowQualityAndPacingOptions) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--quality", "0", "--window", "1920x1080", "--fullscreen", "--uncapped"}, o, error)) << error;
    EXPECT_EQ(o.quality, 0);
    EXPECT_EQ(o.windowWidth, 1920);
    EXPECT_EQ(o.windowHeight, 1080);
    EXPECT_TRUE(o.fullScreen);
    EXPECT_TRUE(o.uncapped);

    Options defaults;
    ASSERT_TRUE(Parse({}, defaults, error));
    EXPECT_FALSE(defaults.quality.has_value());
    EXPECT_EQ(defaults.windowWidth, 1280);
    EXPECT_EQ(defaults.windowHeight, 720);
    EXPECT_FALSE(defaults.fullScreen);
    EXPECT_FALSE(defaults.uncapped);
}

TEST(CommandLine, BadWindowAndQualityValuesAreRefusedWithTheReason) {
    const std::vector<std::vector<const char*>> bad = {
        {"--quality", "6"},        {"--quality", "-1"},       {"--quality", "high"}, {"--quality"},
        {"--window", "1280"},      {"--window", "1280x"},     {"--window", "x720"},  {"--window", "32x32"},
        {"--window", "1280x720x"}, {"--window", "99999x720"},
    };
    for (const auto& args : bad) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

// --clock-at: the date and time a run starts at, in the stored form only.
TEST(CommandLine, ClockAtTakesAUtcDateAndTimeAndRefusesAnythingElse) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--clock-at", "2026-12-25T03:30:00Z"}, o, error)) << error;
    EXPECT_EQ(o.clockAt, 1798169400);
    Options defaults;
    ASSERT_TRUE(Parse({}, defaults, error));
    EXPECT_FALSE(defaults.clockAt.has_value()) << "the system clock unless asked";
    for (const char* bad : {"2026-12-25", "2026-02-30T00:00:00Z", "2026-12-25T03:30:00", "12/25/2026 3:30:00 AM", ""}) {
        Options refused;
        EXPECT_FALSE(Parse({"--clock-at", bad}, refused, error)) << bad;
        EXPECT_NE(error.find("--clock-at"), std::string::npos) << error;
    }
    EXPECT_FALSE(Parse({"--clock-at"}, o, error));
}

}  // namespace
}  // namespace bc
