#include "menus/TipRound.h"

#include "platform/core/Random.h"

namespace bc::TipRound {

bool AllDone(const std::vector<bool>& checked, bool freeBit) {
    for (const bool c : checked)
        if (c == freeBit) return false;
    return true;
}

int GetRandomIndex(std::vector<bool>& checked, bool& freeBit, int shown) {
    const int count = static_cast<int>(checked.size());
    // One entry (or none) would never leave the draw below: the only
    // candidate is the one shown now.
    if (count < 2) return count - 1;
    int r = Random::Range(0, count);
    if (AllDone(checked, freeBit)) freeBit = !freeBit;  // a new round: every entry is free again
    while (checked[static_cast<std::size_t>(r)] != freeBit || r == shown) r = Random::Range(0, count);
    return r;
}

}  // namespace bc::TipRound
