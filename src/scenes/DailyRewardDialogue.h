#pragma once
// The daily-reward dialogue as the menu copies it in: a full-width strip of
// day cells, the claim button or the countdown, and the coin burst a claim
// plays. The cycle comes from content/rewards/DailyRewards.json.
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "rewards/DailyRewardsHandler.h"

namespace bc::scenes {

Template DailyRewardDialogue();
// The number of days in the dialogue's cycle.
int DailyRewardDays();
// One day's cell of the row.
Template DailyRewardCell();
// The menu's button that opens the dialogue again (the claim or the
// countdown to the next one), under the coin balance.
void AddDailyRewardButton(GameObject& canvas, DailyRewardsHandler& handler);
// The burst of coins or diamonds over the menu after a claim.
Template RewardPaidEffect();

}  // namespace bc::scenes
