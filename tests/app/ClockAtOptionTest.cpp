// --clock-at: the date and time a run starts at, in the stored form only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace bc {
namespace {

bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
    // The parser expects argv with the program name first; args is a copy, so the caller's list is
    // unchanged.
    args.insert(args.begin(), "backcountry");
    return ParseCommandLine(int(args.size()), args.data(), options, error);
}

TEST(ClockAtOption, TakesAUtcDateAndTimeAndRefusesAnythingElse) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--clock-at", "2026-12-25T03:30:00Z"}, o, error)) << error;
    // Seconds since 1970 in UTC: 1798156800 at midnight of that day plus 12600 for 3 hours 30
    // minutes.
    EXPECT_EQ(o.clockAt, 1798169400);
    Options defaults;
    ASSERT_TRUE(Parse({}, defaults, error));
    EXPECT_FALSE(defaults.clockAt.has_value()) << "the system clock unless asked";
    // The second has the right shape but names a day that does not exist; the third lacks only the
    // Z.
    for (const char* bad : {"2026-12-25", "2026-02-30T00:00:00Z", "2026-12-25T03:30:00", "12/25/2026 3:30:00 AM", ""}) {
        Options refused;
        EXPECT_FALSE(Parse({"--clock-at", bad}, refused, error)) << bad;
        EXPECT_NE(error.find("--clock-at"), std::string::npos) << error;
    }
    EXPECT_FALSE(Parse({"--clock-at"}, o, error));
}

}  // namespace
}  // namespace bc
