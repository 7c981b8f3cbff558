#pragma once
// The daily-reward dialogue: a row of day cells, the claim button when a
// day is due or a countdown to the next one, and the payment. It is a
// template copied into the menu; closing it in any way sets the game back
// to normal speed.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/ui/Text.h"
#include "rewards/DailyReward.h"

namespace bc {

class DailyRewardDialogueHandler : public Component {
public:
    std::vector<DailyReward> Rewards;  // the cycle, day 1 first
    int CurrentDailyRewardToShowIndex = -1;  // the claimable day, −1 for none
    float SecondsSinceLastLaunch = 0;  // since the last claim, at the last refresh
    float HoursToCheckBeforeNextReward = 24;
    float SecondsElapsed = 0;  // drives the countdown
    Ref<Text> TimeDisplay;  // hours:minutes:seconds to the next claim
    Ref<GameObject> Claim;  // shown when a day is claimable
    Ref<GameObject> NoClaim;  // shown while waiting, with the countdown
    Ref<GameObject> ClaimObjectGlow;
    Template RewardCellTemplate;
    Ref<GameObject> RewardCellsParent;  // the row; its parent is the visible strip
    // Played over the menu when a claim pays (a RewardShower); optional.
    Template PaidEffect;

    BC_MESSAGES(DailyRewardDialogueHandler, {"ClaimDailyReward", &DailyRewardDialogueHandler::ClaimDailyReward},
                {"CloseButtonPressed", &DailyRewardDialogueHandler::CloseButtonPressed},
                {"RefreshClaim", &DailyRewardDialogueHandler::RefreshClaim})

    void Awake() override;
    void LateUpdate() override { UpdateTime(); }

    void RefreshClaim();
    void UpdateTime();
    void ClaimDailyReward();
    void CloseButtonPressed();

private:
    void Centre(int lastClaimed);
    bool becameDue_ = false;
    bool closed_ = false;
    long long shownSecond_ = -1;  // the countdown text is rewritten once a second
};

}  // namespace bc
