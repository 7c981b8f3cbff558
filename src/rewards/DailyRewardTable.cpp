/*
 * Turns the JSON list of days into the cycle the rewards run through, and supplies seven fixed
 * days when the file gives nothing usable. Read judges each entry by itself, so a bad one costs
 * only that day, and it builds the good ones with Day, as BuiltIn does. Its result is therefore
 * never empty, and a caller may index day 0 without a check.
 */
#include "rewards/DailyRewardTable.h"

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"

namespace bc::DailyRewardTable {
namespace {

// Fills only the amount that matches the kind; the other stays as DailyReward starts it.
DailyReward Day(RewardType type, int amount) {
    DailyReward d;
    d.Reward = type;
    (type == RewardType::Coins ? d.CoinsToGive : d.DiamondsToGive) = amount;
    return d;
}

}  // namespace

std::string Path() { return ContentFolder::File("rewards/DailyRewards.json"); }

std::vector<DailyReward> BuiltIn() {
    return {Day(RewardType::Coins, 500),  Day(RewardType::Coins, 1000), Day(RewardType::Diamonds, 5),
            Day(RewardType::Coins, 2000), Day(RewardType::Coins, 3000), Day(RewardType::Diamonds, 10),
            Day(RewardType::Coins, 5000)};
}

std::vector<DailyReward> Read(const std::string& path) {
    std::string error;
    const Json doc = Json::ReadFile(path, &error);
    const Json days = doc["days"];
    if (!doc.isObject() || !days.isArray()) {
        Log::Warning("Daily reward file " + path + " could not be read (" +
                     (error.empty() ? std::string("no \"days\" list") : error) + "); using the built-in week");
        return BuiltIn();
    }
    std::vector<DailyReward> out;
    // The limit counts accepted days, not entries: from 33 entries with two bad ones, all 31 good
    // days are kept.
    for (std::size_t i = 0; i < days.size() && out.size() < kMostDays; ++i) {
        const Json day = days[i];
        const std::string kind = day["Reward"].String();
        const std::string where = "Daily reward file " + path + ", day " + std::to_string(i + 1) + ": ";
        const std::string at = "days[" + std::to_string(i) + "].";
        const bool coins = kind == "Coins";
        if (!coins && kind != "Diamonds") {
            Log::Warning(where + "\"" + at + "Reward\" must be \"Coins\" or \"Diamonds\"; day skipped");
            continue;
        }
        ContentCheck c;
        // Only the named kind's amount is read, so a stray DiamondsToGive does not spoil a Coins
        // day.
        const int amount = coins ? c.Whole(day["CoinsToGive"], at + "CoinsToGive", 1, kMostCoins, 0, true)
                                 : c.Whole(day["DiamondsToGive"], at + "DiamondsToGive", 1, kMostDiamonds, 0, true);
        if (!c.ok()) {
            Log::Warning(where + c.problem() + "; day skipped");
            continue;
        }
        out.push_back(Day(coins ? RewardType::Coins : RewardType::Diamonds, amount));
    }
    if (days.size() > kMostDays) Log::Warning("Daily reward file " + path + ": only the first 31 days are used");
    if (out.empty()) {
        Log::Warning("Daily reward file " + path + " has no usable day; using the built-in week");
        return BuiltIn();
    }
    return out;
}

}  // namespace bc::DailyRewardTable
