/*
 * Keeps times as text in the preference store, converting to and from WallClock's seconds.
 */
#include "progress/StoredTime.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/WallClock.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc::StoredTime {

// True means something is stored, not that it parsed: unreadable text gives true with kEarliest.
// On false `seconds` is untouched.
bool Read(std::string_view key, std::int64_t& seconds) {
    const std::string text = PlayerPrefs::GetString(key);
    if (text.empty()) return false;
    if (auto parsed = WallClock::Parse(text)) {
        seconds = *parsed;
    } else {
        Log::Warning("The stored time \"" + std::string(key) + "\" could not be read; counting it as long ago");
        seconds = WallClock::kEarliest;
    }
    return true;
}

void WriteNow(std::string_view key) { PlayerPrefs::SetString(key, WallClock::Format(WallClock::Now())); }

}  // namespace bc::StoredTime
