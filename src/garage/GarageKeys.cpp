/*
 * Builds the store keys and checks what is read back through them. ReadIndex and ReadInRange move
 * a bad value to an end of its range, while ReadChoice drops it to 0. None of them writes the
 * store, so a bad value can be logged again at the next read.
 */
#include "garage/GarageKeys.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc::GarageKeys {

std::string Of(int vehicle, std::string_view suffix) {
    std::string key = std::to_string(vehicle);
    key += suffix;
    return key;
}

int ReadIndex(int vehicle, std::string_view suffix, int count) {
    const std::string key = Of(vehicle, suffix);
    const int stored = PlayerPrefs::GetInt(key);
    if (count <= 0) return 0;
    // With a count of 5, a stored 7 becomes 4 and a stored -2 becomes 0.
    const int kept = stored < 0 ? 0 : stored >= count ? count - 1 : stored;
    if (kept != stored)
        Log::Warning("Stored " + key + " = " + std::to_string(stored) + " is outside its table of " +
                     std::to_string(count) + "; using " + std::to_string(kept));
    return kept;
}

int ReadChoice(int vehicle, std::string_view suffix, int count) {
    const std::string key = Of(vehicle, suffix);
    const int stored = PlayerPrefs::GetInt(key);
    if (stored >= 0 && stored < count) return stored;
    if (count > 0)
        Log::Warning("Stored " + key + " = " + std::to_string(stored) + " is outside its table of " +
                     std::to_string(count) + "; using 0");
    return 0;
}

float ReadInRange(int vehicle, std::string_view suffix, float lo, float hi) {
    const std::string key = Of(vehicle, suffix);
    const float stored = PlayerPrefs::GetFloat(key);
    // NaN is tested first because both range comparisons are false for it and would let it
    // through. The log test below still fires, as NaN differs from every number.
    const float kept = std::isnan(stored) ? lo : stored < lo ? lo : stored > hi ? hi : stored;
    if (kept != stored)
        Log::Warning("Stored " + key + " = " + std::to_string(stored) + " is outside " + std::to_string(lo) + " to " +
                     std::to_string(hi) + "; using " + std::to_string(kept));
    return kept;
}

}  // namespace bc::GarageKeys
