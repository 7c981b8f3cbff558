#pragma once
// One day of the daily-reward cycle: what it pays, its picture, and the
// cell built for it in the dialogue's row.
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Texture.h"
#include "rewards/DailyRewardUI.h"
#include "rewards/RewardType.h"

namespace bc {

class GameObject;

struct DailyReward {
    int CoinsToGive = 0;
    int DiamondsToGive = 0;
    RewardType Reward = RewardType::Coins;
    std::shared_ptr<Texture> Icon;
    Ref<DailyRewardUI> UI;  // set by Init

    int amount() const { return Reward == RewardType::Coins ? CoinsToGive : DiamondsToGive; }

    // Builds this day's cell (day `index` + 1) under `row` from `cellTemplate`.
    void Init(int index, GameObject& row, const Template& cellTemplate);
    // Pays the day into its balance and returns the congratulation text.
    std::string GiveReward() const;
};

}  // namespace bc
