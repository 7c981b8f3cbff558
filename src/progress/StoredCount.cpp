/*
 * Reads the count, adds one through Balance's saturating sum, then stores and returns that result.
 */
#include "progress/StoredCount.h"

#include "platform/prefs/PlayerPrefs.h"
#include "progress/Balance.h"

namespace bc::StoredCount {

int Increment(std::string_view key) {
    const int next = Balance::Saturated(PlayerPrefs::GetInt(key), 1);
    PlayerPrefs::SetInt(key, next);
    return next;
}

}  // namespace bc::StoredCount
