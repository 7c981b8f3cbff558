#include "rewards/RandomCardTier.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "progress/Balance.h"

namespace bc {

std::string RandomCardTier::GiveRandomGift(CardGift* paid) const {
    // A kind counts only when it has an amount to pay: a kind switched on
    // with an empty list would otherwise draw from nothing.
    const bool coins = GiveCoins && !Coins.empty();
    const bool diamonds = GiveDiamonds && !Diamonds.empty();
    if (!coins && !diamonds) {
        if (GiveCoins || GiveDiamonds) Log::Warning("Card tier " + std::to_string(TierId) + " has no amounts to give");
        return "No Gift";
    }
    const bool giveCoins = coins && (!diamonds || Random::Range(0, 2) == 0);
    const std::vector<int>& amounts = giveCoins ? Coins : Diamonds;
    const int amount = amounts[static_cast<std::size_t>(Random::Range(0, static_cast<int>(amounts.size())))];
    Balance::Change(giveCoins ? Balance::kCoins : Balance::kDiamonds, amount);
    const std::string gift = std::to_string(amount) + (giveCoins ? " Coins" : " Diamonds");
    if (paid) *paid = {giveCoins ? RewardType::Coins : RewardType::Diamonds, amount};
    // The log line keeps the spelling log readers search for; the player
    // reads it spelt right.
    Log::Info("Congratulations You Have Recieved " + gift);
    return "Congratulations You Have Received " + gift;
}

}  // namespace bc
