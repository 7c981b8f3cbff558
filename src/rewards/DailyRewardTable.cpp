/*
 * Turns the daily reward file into a list of days. Read checks the kind and amount of the entries
 * and collects the good ones through Day. BuiltIn supplies a fixed seven-day week when the
 * document has no usable list or no entry passes, so the list from Read is never empty and holds
 * at most kMostDays days.
 */
#include "rewards/DailyRewardTable.h"

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace bc::DailyRewardTable {
namespace {

// Sets only the amount that matches the kind and leaves the other at 0; DailyReward::amount()
// picks between them by the same test.
DailyReward Day(RewardType type, int amount) {
    DailyReward d;
    d.Reward = type;
    (type == RewardType::Coins ? d.CoinsToGive : d.DiamondsToGive) = amount;
    return d;
}

// Writes out only on success, and both limits are included: for 1 to 10000, 5 and 10000 pass,
// while 0, 5.5 and 10001 are refused.
bool WholeIn(const Json& v, int lo, int hi, int& out) {
    if (!v.isNumber()) return false;
    const double n = v.Number();
    if (n != static_cast<double>(static_cast<long long>(n)) || n < lo || n > hi) return false;
    out = static_cast<int>(n);
    return true;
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
    // The limit in the loop applies to accepted days: a skipped entry takes no place in the cycle,
    // and the days after it move up by one.
    for (std::size_t i = 0; i < days.size() && out.size() < kMostDays; ++i) {
        const Json day = days[i];
        const std::string kind = day["Reward"].String();
        // Numbered by position in the file, from 1, so after a skipped entry this number is higher
        // than the day's place in the cycle.
        const std::string where = "Daily reward file " + path + ", day " + std::to_string(i + 1) + ": ";
        int amount = 0;
        if (kind == "Coins") {
            if (!WholeIn(day["CoinsToGive"], 1, kMostCoins, amount)) {
                Log::Warning(where + "\"CoinsToGive\" must be a whole number from 1 to " + std::to_string(kMostCoins) +
                             "; day skipped");
                continue;
            }
            out.push_back(Day(RewardType::Coins, amount));
        } else if (kind == "Diamonds") {
            if (!WholeIn(day["DiamondsToGive"], 1, kMostDiamonds, amount)) {
                Log::Warning(where + "\"DiamondsToGive\" must be a whole number from 1 to " +
                             std::to_string(kMostDiamonds) + "; day skipped");
                continue;
            }
            out.push_back(Day(RewardType::Diamonds, amount));
        } else {
            Log::Warning(where + "\"Reward\" must be \"Coins\" or \"Diamonds\"; day skipped");
        }
    }
    if (days.size() > kMostDays) Log::Warning("Daily reward file " + path + ": only the first 31 days are used");
    if (out.empty()) {
        Log::Warning("Daily reward file " + path + " has no usable day; using the built-in week");
        return BuiltIn();
    }
    return out;
}

}  // namespace bc::DailyRewardTable
