#pragma once
// When the next daily reward is due: the interval from the gameplay
// settings and the time since the last claim, both made safe to count with.
#include <cstdint>
#include <optional>
#include <string_view>

namespace bc::DailyRewardTiming {

inline constexpr std::string_view kLastSavedTime = "LastSavedTime";
inline constexpr std::string_view kNextIndex = "NextDailyRewardToShowIndex";
inline constexpr std::string_view kShowNow = "DailyRewardToShowNow";

inline constexpr float kDefaultHours = 24.0f;
inline constexpr float kLongestHours = 24.0f * 366;

// The settings' interval in hours; one that is not a number, not above
// zero or longer than a year is logged and read as 24.
float IntervalHours();

// Seconds from the last claim to now; empty when nothing was ever claimed.
// A claim stored later than now (the clock was set back) is moved to now,
// with a log line, so the wait restarts instead of lasting until that date.
std::optional<double> SecondsSinceLastClaim();

// A stored day index inside a cycle of `days`; outside, day 1 (0), logged.
int CheckedDay(int index, int days, std::string_view what);

}  // namespace bc::DailyRewardTiming
