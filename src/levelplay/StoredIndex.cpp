/*
 * Turns a stored integer into a position below count whenever the list has entries. Read moves an
 * outside value to the nearest end, while ReadChoice falls back to 0. Settle builds on Read and
 * alone writes to the store.
 */
#include "levelplay/StoredIndex.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc::StoredIndex {

std::size_t Read(std::string_view key, std::size_t count, bool logClamp) {
    const int stored = PlayerPrefs::GetInt(key);
    if (count == 0) return 0;
    const int last = static_cast<int>(count) - 1;
    // With 5 entries, 9 becomes 4 and -3 becomes 0.
    const int index = stored < 0 ? 0 : (stored > last ? last : stored);
    if (index != stored && logClamp)
        Log::Warning("Stored " + std::string(key) + " " + std::to_string(stored) + " is outside the " +
                     std::to_string(count) + " entries; using " + std::to_string(index));
    return static_cast<std::size_t>(index);
}

std::size_t ReadChoice(std::string_view key, std::size_t count, bool logOutside) {
    const int stored = PlayerPrefs::GetInt(key);
    if (stored >= 0 && static_cast<std::size_t>(stored) < count) return static_cast<std::size_t>(stored);
    if (count > 0 && logOutside)
        Log::Warning("Stored " + std::string(key) + " " + std::to_string(stored) + " is outside the " +
                     std::to_string(count) + " entries; using 0");
    return 0;
}

std::size_t Settle(std::string_view key, std::size_t count) {
    const std::size_t index = Read(key, count, true);
    // An empty list leaves the key alone; without the count test, Read's 0 would overwrite a
    // stored 3.
    if (count > 0 && PlayerPrefs::GetInt(key) != static_cast<int>(index))
        PlayerPrefs::SetInt(key, static_cast<int>(index));
    return index;
}

}  // namespace bc::StoredIndex
