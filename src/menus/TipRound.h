#pragma once
// The draw behind rotating tips: every entry is shown once per round in
// random order, never the same one twice in a row. Instead of clearing the
// flags when a round ends, the meaning of a flag flips: an entry is free
// while its flag equals `freeBit`.
#include <vector>

namespace bc::TipRound {

// True when no entry is free.
bool AllDone(const std::vector<bool>& checked, bool freeBit);
// The next entry to show after `shown` (-1 for none): with fewer than two
// entries there is nothing to choose from, so 0 for one and -1 for none.
int GetRandomIndex(std::vector<bool>& checked, bool& freeBit, int shown);
// Marks `index` used in this round.
inline void MarkUsed(std::vector<bool>& checked, bool freeBit, int index) {
    checked[static_cast<std::size_t>(index)] = !freeBit;
}

}  // namespace bc::TipRound
