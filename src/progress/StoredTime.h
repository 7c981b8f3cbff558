#pragma once
// Dates kept in the preference store for the rewards and the rating, in the
// clock's fixed text form. Reading is forgiving: an empty key is "never",
// text the game cannot read counts as the earliest date (logged once per
// read), so a time-based reward or request comes due rather than never.
#include <cstdint>
#include <string_view>

namespace bc::StoredTime {

// The time stored under `key`; false when the key is empty.
bool Read(std::string_view key, std::int64_t& seconds);
// Now, in the stored form.
void WriteNow(std::string_view key);

}  // namespace bc::StoredTime
