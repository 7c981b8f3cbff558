#pragma once
// Whether the coin balance covers a price. A stored balance can be anything
// a damaged or edited store holds (negative, near the int limit); the test
// is made without arithmetic, so nothing wraps. Paying goes through
// Balance::Change, which saturates.
namespace bc::CoinPurse {

// Free items (price 0 or less) are always affordable; otherwise the balance
// must cover the whole price.
constexpr bool CanAfford(int balance, int price) { return price <= 0 || balance >= price; }

}  // namespace bc::CoinPurse
