#pragma once
// The coin and diamond balances. Every award and every purchase changes a
// balance through here, so a balance near the top of the stored 32-bit range
// stops at the limit instead of wrapping round to a large debt.
#include <string_view>

namespace bc::Balance {

inline constexpr std::string_view kCoins = "TotalCoins";
inline constexpr std::string_view kDiamonds = "TotalDiamonds";

// `current` + `change`, held within the 32-bit range.
int Saturated(int current, int change);

// Adds `change` (negative to take) to the balance stored under `key` and
// returns the new balance; a change that hits a limit is logged.
int Change(std::string_view key, int change);

}  // namespace bc::Balance
