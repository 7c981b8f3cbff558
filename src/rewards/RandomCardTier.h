#pragma once
// One grade of card gift: the coin and diamond amounts a card of this tier
// can pay, and which of the two kinds it may pay at all.
#include <string>
#include <vector>

#include "rewards/RewardType.h"

namespace bc {

struct CardGift {
    RewardType type = RewardType::Coins;
    int amount = 0;
};

struct RandomCardTier {
    std::vector<int> Diamonds;
    std::vector<int> Coins;
    int TierId = 0;  // the author's number for the tier
    bool GiveCoins = true;
    bool GiveDiamonds = true;

    void Init() {}
    // Pays one gift drawn from the tier and returns the congratulation text;
    // "No Gift" when the tier can pay nothing. `paid` gets what was paid.
    std::string GiveRandomGift(CardGift* paid = nullptr) const;
};

}  // namespace bc
