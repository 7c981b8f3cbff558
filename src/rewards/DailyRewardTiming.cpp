/*
 * Checks the values that the daily reward count rests on before they are used. The start-up check
 * and the dialogue both take their interval and elapsed time from here, so they measure the wait
 * by the same rules. Only a claim time in the future is corrected in the store; a bad interval or
 * day index is replaced in the returned value alone.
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
    // NaN makes both comparisons false, so without the isfinite test it would be returned as the
    // interval.
    if (!std::isfinite(hours) || hours <= 0 || hours > kLongestHours) {
        Log::Warning("HoursToCheckBeforeNextReward " + std::to_string(hours) +
                     " is not an interval the rewards can use; waiting 24 hours");
        return kDefaultHours;
    }
    return hours;
}

std::optional<double> SecondsSinceLastClaim() {
    std::int64_t last = 0;
    // Empty is not the same as 0: the start-up check takes it as due at once, while 0 means a wait
    // that has just begun.
    if (!StoredTime::Read(kLastSavedTime, last)) return std::nullopt;
    const std::int64_t now = WallClock::Now();
    if (last > now) {
        Log::Warning("The last daily reward was claimed later than now (the clock went back); the wait starts again");
        StoredTime::WriteNow(kLastSavedTime);
        return 0.0;
    }
    return static_cast<double>(now - last);
}

int CheckedDay(int index, int days, std::string_view what) {
    if (index >= 0 && index < days) return index;
    Log::Warning("The stored " + std::string(what) + " " + std::to_string(index) + " is outside the " +
                 std::to_string(days) + " days of the reward cycle; using day 1");
    return 0;
}

}  // namespace bc::DailyRewardTiming
