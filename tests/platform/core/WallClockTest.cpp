/*
 * Checks how times are turned into text and back, as seconds counted from the start of 1970, and
 * how an adjustable offset shifts the current time. The parameterized test feeds single texts to
 * the parser, accepted and refused; the others compare round trips and differences. The offset is
 * static state, so the test that moves it sets it to zero before and after.
 */
#include "platform/core/WallClock.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

struct Reading {
    const char* text;
    bool readable;
    std::int64_t seconds;  // when readable and not in the local form
};

class WallClockParseTest : public ::testing::TestWithParam<Reading> {};

TEST_P(WallClockParseTest, ReadsTheStoredFormAndRefusesAnythingElse) {
    const auto parsed = WallClock::Parse(GetParam().text);
    ASSERT_EQ(parsed.has_value(), GetParam().readable) << GetParam().text;
    if (parsed) {
        EXPECT_EQ(*parsed, GetParam().seconds);
    }
}

// The refused texts are mostly one step from a good one: February 29 in a common year, hour 24, no
// Z, a space for the T, a trailing space. In the slash form month 13 and hour 0 are refused, as
// its hours run from 1 to 12.
INSTANTIATE_TEST_SUITE_P(
    Texts, WallClockParseTest,
    ::testing::Values(Reading{"1970-01-01T00:00:00Z", true, 0}, Reading{"2026-12-25T03:30:00Z", true, 1798169400},
                      Reading{"2024-02-29T23:59:59Z", true, 1709251199},
                      Reading{"0001-01-01T00:00:00Z", true, WallClock::kEarliest},
                      Reading{"2023-02-29T00:00:00Z", false, 0}, Reading{"2026-12-25T24:00:00Z", false, 0},
                      Reading{"2026-12-25T03:30:00", false, 0}, Reading{"2026-12-25 03:30:00Z", false, 0},
                      Reading{"2026-12-25T03:30:00Z ", false, 0}, Reading{"", false, 0},
                      Reading{"not a date", false, 0}, Reading{"13/1/2026 1:00:00 PM", false, 0},
                      Reading{"1/2/2026 0:00:00 AM", false, 0}, Reading{"99999-01-01T00:00:00Z", false, 0}));

TEST(WallClockTest, WritesWhatItReadsBackAcrossCenturiesAndLeapDays) {
    // The negative value is 1969-12-30T23:59:59Z, one second before a day boundary, where rounding
    // toward zero would pick the wrong day. The largest is the last second of year 9999.
    for (std::int64_t t : {std::int64_t{0}, std::int64_t{951782400}, std::int64_t{1798169400}, WallClock::kEarliest,
                           std::int64_t{253402300799}, std::int64_t{-86401}}) {
        const std::string text = WallClock::Format(t);
        EXPECT_EQ(WallClock::Parse(text), t) << text;
    }
    EXPECT_EQ(WallClock::Format(951782400), "2000-02-29T00:00:00Z");
}

// This form is read in the machine's own time zone, so only differences within one day are
// compared, never absolute seconds. Hour 12 is the special case: 12 AM starts the day and 12 PM is
// its middle.
TEST(WallClockTest, TheOlderLocalFormReadsTheSameDayTwelveHoursApartForAmAndPm) {
    const auto am = WallClock::Parse("12/25/2026 3:30:00 AM");
    const auto pm = WallClock::Parse("12/25/2026 3:30:00 PM");
    const auto noon = WallClock::Parse("12/25/2026 12:00:00 PM");
    const auto midnight = WallClock::Parse("12/25/2026 12:00:00 AM");
    ASSERT_TRUE(am && pm && noon && midnight);
    EXPECT_EQ(*pm - *am, 12 * 3600);
    EXPECT_EQ(*noon - *midnight, 12 * 3600);
}

TEST(WallClockTest, TheOffsetMovesNowAndNothingElse) {
    WallClock::SetOffset(0);
    const std::int64_t before = WallClock::Now();
    WallClock::Advance(86400);
    WallClock::Advance(-3600);
    const std::int64_t after = WallClock::Now();
    // Advances add up: 86400 - 3600 = 82800. The two seconds of slack allow for the real clock
    // moving on between the two readings.
    EXPECT_NEAR(static_cast<double>(after - before), 82800.0, 2.0);
    EXPECT_DOUBLE_EQ(WallClock::Offset(), 82800.0);
    WallClock::SetOffset(0);
}

}  // namespace
}  // namespace bc
