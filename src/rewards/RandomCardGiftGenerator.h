#pragma once
// The card-pick screen: each card pays a random gift from a tier, named by
// the card or following from how far into the level list the played level
// lies; then the cards stop taking picks and the done button appears.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "rewards/RandomCardTier.h"

namespace bc {

class RandomCardGiftGenerator : public Component {
public:
    Ref<Text> CardResultShowText;  // found as "RandomCardResult" when the screen wakes
    std::vector<Ref<GameObject>> Buttons;  // the cards
    bool HideButtonsOnGiftGive = true;
    std::vector<RandomCardTier> Tiers;
    Ref<GameObject> ObjectToRecieveMessageAfterGiftRecieve;
    std::string Message;
    Ref<GameObject> DoneButton;

    BC_MESSAGES(RandomCardGiftGenerator,
                {"GiveRandomGiftWithSelectedLevel", &RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel},
                {"GiftMessage", &RandomCardGiftGenerator::GiftMessage})

    void Awake() override;

    void GiveRandomGiftFromTier(int t);
    void GiveRandomGiftWithSelectedLevel();
    void GiftMessage();
    int GetTotalTiersCount() const { return static_cast<int>(Tiers.size()); }

    // The tier a level plays for: its share of the level list, spread over
    // the tiers. A level list of no levels, or a level past its end, is
    // held to the first and last tier.
    static int TierForLevel(int level, int totalLevels, int tiers);

    // The last gift paid (for the card that turns over to show it).
    const CardGift& lastGift() const { return lastGift_; }
    bool gave() const { return gave_; }

private:
    CardGift lastGift_;
    bool gave_ = false;
};

}  // namespace bc
