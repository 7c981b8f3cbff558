#pragma once
// Counts kept in the preference store (launches, rating events, skipped ad
// requests). A count that reaches the top of the stored 32-bit range stays
// there instead of wrapping round to a large negative number, as the
// balances do.
#include <string_view>

namespace bc::StoredCount {

// Adds one to the count stored under `key` and returns the new count.
int Increment(std::string_view key);

}  // namespace bc::StoredCount
