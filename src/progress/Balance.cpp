/*
 * Adds a change to a stored balance, writes the result back and warns when the limit cut it short.
 */
#include "progress/Balance.h"

#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc::Balance {

int Saturated(int current, int change) {
    // Summed in 64 bits, where two ints cannot overflow.
    const std::int64_t sum = std::int64_t{current} + change;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int Change(std::string_view key, int change) {
    const int current = PlayerPrefs::GetInt(key);
    const int next = Saturated(current, change);
    // 2147483640 + 10 stops at 2147483647, a step of 7 instead of 10, so it is logged.
    if (std::int64_t{next} - current != change)
        Log::Warning(std::string(key) + " stops at " + std::to_string(next) + ": " + std::to_string(current) +
                     (change < 0 ? " - " : " + ") + std::to_string(change < 0 ? -std::int64_t{change} : change) +
                     " is outside the balance's range");
    PlayerPrefs::SetInt(key, next);
    return next;
}

}  // namespace bc::Balance
