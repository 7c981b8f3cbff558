#pragma once
// Reads a stored list position ("SelectedLevel", "SelectedVehicleNum") and
// keeps it inside a list of `count` entries, so a stale or corrupt store
// cannot index past the scene's lists.
#include <cstddef>
#include <string_view>

namespace bc::StoredIndex {

// 0 for an empty list. With `logClamp`, a value moved into range is logged.
std::size_t Read(std::string_view key, std::size_t count, bool logClamp);

// A stored choice (a vehicle, a paint, a wheel kit): a value outside the
// list reads as entry 0, the free default, never as the last entry (which
// may be locked or unbought). The key is left as it is; with `logOutside`,
// the reading is logged.
std::size_t ReadChoice(std::string_view key, std::size_t count, bool logOutside);

// As Read with the log line, and a value moved into range is stored back,
// so every later reader of the key sees the position actually used.
std::size_t Settle(std::string_view key, std::size_t count);

}  // namespace bc::StoredIndex
