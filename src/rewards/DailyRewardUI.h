#pragma once
// One day's cell in the daily-reward row: its heading, what it pays and
// how much, its picture, and the mark of a day already claimed this cycle.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bc {

class DailyRewardUI : public Component {
public:
    static constexpr Color kTodayColour{1.0f, 0.86f, 0.1f, 1};

    Ref<Text> Heading;  // "Day N", or "Today" on the claimable day
    Ref<Text> Name;  // "Coins" or "Diamonds"
    Ref<Text> Ammount;  // the amount in digits
    Ref<Image> Icon;
    Ref<GameObject> Claimed;  // shown on days claimed this cycle

    // The claimable day: a yellow "Today", the glow moved under this cell,
    // and the picture, name and amount beating.
    void MarkAsClaim(GameObject& glow);
    void MarkAsAlreadyClaimed() {}
    void MarkAsToClaimInFuture() {}
};

}  // namespace bc
