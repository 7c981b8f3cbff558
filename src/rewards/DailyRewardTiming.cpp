/*
 * Answers the timing questions of the daily rewards from the settings, the clock and the stored
 * preferences. Unusable intervals and indexes are logged and replaced, and
 * ResetNextDayOutsideCycle also writes its correction back.
 */
#include "rewards/DailyRewardTiming.h"

#include <cmath>
#include <string>

#include "menus/QORNGameplaySettings.h"
#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredTime.h"

namespace bc::DailyRewardTiming {

float IntervalHours() {
    const float hours = QORNGameplaySettings::getHoursToCheckBeforeNextReward();
    // The finite test is needed for NaN, which is neither <= 0 nor above the limit and would pass
    // the other two.
    if (!std::isfinite(hours) || hours <= 0 || hours > kLongestHours) {
        Log::Warning("HoursToCheckBeforeNextReward " + std::to_string(hours) +
                     " is not an interval the rewards can use; waiting 24 hours");
        return kDefaultHours;
    }
    return hours;
}

std::optional<double> SecondsSinceLastClaim() {
    std::int64_t last = 0;
    if (!StoredTime::Read(kLastSavedTime, last)) return std::nullopt;
    const std::int64_t now = WallClock::Now();
    // The claim stays as stored: moving it to now would let a clock set
    // back and then forward again pay the next day early.
    if (last > now)
        Log::Warning("The last daily reward was claimed later than now (the clock went back); the next one waits a "
                     "whole interval from that claim");
    // A claim stored at 1000 with the clock at 400 gives −600, which adds 600 seconds to the wait.
    return static_cast<double>(now - last);
}

int CheckedDay(int index, int days, std::string_view what) {
    if (index >= 0 && index < days) return index;
    Log::Warning("The stored " + std::string(what) + " " + std::to_string(index) + " is outside the " +
                 std::to_string(days) + " days of the reward cycle; using day 1");
    return 0;
}

bool ResetNextDayOutsideCycle(int days) {
    const int next = PlayerPrefs::GetInt(kNextIndex);
    // In a cycle of 7, a stored 7 is outside and becomes 0; with days at 0 the same 7 is left
    // alone.
    if (next >= 0 && (days <= 0 || next < days)) return false;
    PlayerPrefs::SetInt(kNextIndex, CheckedDay(next, days, "next daily reward"));
    return true;
}

}  // namespace bc::DailyRewardTiming
