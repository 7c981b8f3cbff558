/*
 * Builds a day's cell and later pays the day out. Init copies the cell template under the row and
 * writes the day's heading, kind, amount and picture into the copy. GiveReward changes the balance
 * chosen by the reward kind and words the result; it does not touch the cell or the stored day
 * index, which are left to the caller.
 */
#include "rewards/DailyReward.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "progress/Balance.h"

namespace bc {

void DailyReward::Init(int index, GameObject& row, const Template& cellTemplate) {
    GameObject& cell = cellTemplate.InstantiateInto(row.scene(), &row.transform());
    cell.name += std::to_string(index + 1);  // "RewardCell1" is day 1
    DailyRewardUI* ui = cell.GetComponent<DailyRewardUI>();
    // Stored before the null check, so UI is empty for a cell without the component and the
    // dialogue passes over that day when it marks cells.
    UI = ui;
    if (!ui) {
        Log::Warning("The daily reward cell has no DailyRewardUI");
        return;
    }
    const bool coins = Reward == RewardType::Coins;
    if (Text* t = ui->Ammount.get()) t->text = std::to_string(amount());
    if (Text* t = ui->Name.get()) t->text = coins ? "Coins" : "Diamonds";
    if (Text* t = ui->Heading.get()) t->text = "Day " + std::to_string(index + 1);
    if (Image* i = ui->Icon.get()) i->sprite = Icon;
}

std::string DailyReward::GiveReward() const {
    Log::Info("Giving Reward 2");
    std::string text;
    if (Reward == RewardType::Coins) {
        Balance::Change(Balance::kCoins, CoinsToGive);
        text = "Congratulations You Have Recieved " + std::to_string(CoinsToGive) + " Coins";
    } else {
        const int diamonds = Balance::Change(Balance::kDiamonds, DiamondsToGive);
        Log::Info("Giving Reward 3 " + std::to_string(diamonds));
        text = "Congratulations You Have Recieved " + std::to_string(DiamondsToGive) + " Diamonds";
    }
    Log::Info(text);
    return text;
}

}  // namespace bc
