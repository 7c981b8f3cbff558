#pragma once
// Per-vehicle keys of the store: the vehicle number first, then the suffix
// ("0_EnginePower"). Reading them back checks them against the tables they
// index, since a store can hold anything an older build or an edit left.
#include <string>
#include <string_view>

namespace bc::GarageKeys {

std::string Of(int vehicle, std::string_view suffix);

// The stored index kept inside [0, count); a value moved in is logged.
// 0 for an empty table.
int ReadIndex(int vehicle, std::string_view suffix, int count);

// A stored choice (paint, wheel kit): outside [0, count) it reads as 0, the
// free default, logged; the key is left as it is. 0 for an empty table.
int ReadChoice(int vehicle, std::string_view suffix, int count);

// The stored float kept inside [lo, hi]; a value moved in (NaN included,
// which reads as lo) is logged.
float ReadInRange(int vehicle, std::string_view suffix, float lo, float hi);

}  // namespace bc::GarageKeys
