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
// A claim stored later than now (the clock was set back) gives a negative
// count, logged: setting the clock back never shortens a wait.
std::optional<double> SecondsSinceLastClaim();

// A stored day index inside a cycle of `days`; outside, day 1 (0), logged.
int CheckedDay(int index, int days, std::string_view what);

// Puts a stored next day that lies outside a cycle of `days` back to day 1,
// logged, and says whether it did: such a day is due at once, whatever the
// time of the last claim. With `days` not known (0), only a negative index
// lies outside.
bool ResetNextDayOutsideCycle(int days);

}  // namespace bc::DailyRewardTiming
