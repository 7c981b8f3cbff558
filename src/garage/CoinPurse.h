#pragma once
// The coin balance as the garage spends it. A stored balance can be anything
// a damaged or edited store holds (negative, near the int limit), so the
// test is made without overflow and spending never wraps.
#include <climits>

namespace bc::CoinPurse {

// Free items (price 0 or less) are always affordable; otherwise the balance
// must cover the whole price.
constexpr bool CanAfford(int balance, int price) { return price <= 0 || balance >= price; }

// The balance after paying `price`, saturating at the int limits.
constexpr int Spend(int balance, int price) {
    if (price <= 0) return balance;
    const long long after = static_cast<long long>(balance) - price;
    return after < INT_MIN ? INT_MIN : static_cast<int>(after);
}

}  // namespace bc::CoinPurse
