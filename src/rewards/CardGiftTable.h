#pragma once
// The card gifts' set-up, read from content/rewards/CardGifts.json: which
// levels end with a card pick and the tiers of gifts.
#include <string>
#include <vector>

#include "rewards/RandomCardTier.h"

namespace bc {

struct CardGiftTable {
    std::vector<int> giftLevels;  // 0-based level indexes
    std::vector<RandomCardTier> tiers;

    bool GivesCardOn(int level) const;

    static std::string Path();
    // An amount that is not a whole number from 1 to the most is dropped
    // with a log line; a tier left with no amounts pays nothing (logged when
    // picked). A file that cannot be read gives no gift levels: levels end
    // on the complete screen as before.
    static CardGiftTable Read(const std::string& path);
};

}  // namespace bc
