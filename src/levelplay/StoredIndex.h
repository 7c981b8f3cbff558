#pragma once
// Reads a stored list position ("SelectedLevel", "SelectedVehicleNum") and
// keeps it inside a list of `count` entries, so a stale or corrupt store
// cannot index past the scene's lists.
#include <cstddef>
#include <string_view>

namespace bc::StoredIndex {

// 0 for an empty list. With `logClamp`, a value moved into range is logged.
std::size_t Read(std::string_view key, std::size_t count, bool logClamp);

// As Read with the log line, and a value moved into range is stored back,
// so every later reader of the key sees the position actually used.
std::size_t Settle(std::string_view key, std::size_t count);

}  // namespace bc::StoredIndex
