/*
 * Reads the card gift file into a table, keeping whatever is usable. Read checks gift levels
 * first, then tiers, and logs and drops a bad number without giving up the rest. Its last step
 * compares the two lists, so GivesCardOn can answer from giftLevels alone.
 */
#include "rewards/CardGiftTable.h"

#include <algorithm>

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"
#include "rewards/DailyRewardTable.h"

namespace bc {
namespace {

// A level index or a tier id past this is a slip in the file.
constexpr int kMostGiftLevel = 1000;
constexpr int kMostTierId = 1000;

// An absent list gives no amounts silently, while a value of another type is logged first. With
// entries 0, 1 and -2, only the 1 is kept.
std::vector<int> Amounts(const Json& list, int most, const std::string& entry, const std::string& where) {
    std::vector<int> out;
    if (list.isNull()) return out;
    if (!list.isArray()) {
        Log::Warning(where + "\"" + entry + "\" is not a list; no amounts");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A new check for each entry keeps one failure from dropping the entries after it.
        ContentCheck c;
        const int n = c.Whole(list[i], entry + "[" + std::to_string(i) + "]", 1, most);
        if (c.ok()) out.push_back(n);
        else Log::Warning(where + c.problem() + "; dropped");
    }
    return out;
}

}  // namespace

bool CardGiftTable::GivesCardOn(int level) const {
    return std::find(giftLevels.begin(), giftLevels.end(), level) != giftLevels.end();
}

std::string CardGiftTable::Path() { return ContentFolder::File("rewards/CardGifts.json"); }

CardGiftTable CardGiftTable::Read(const std::string& path) {
    CardGiftTable table;
    std::string error;
    const Json doc = Json::ReadFile(path, &error);
    if (!doc.isObject()) {
        Log::Warning("Card gift file " + path + " could not be read (" + (error.empty() ? "not an object" : error) +
                     "); no level ends with a card");
        return table;
    }
    const std::string where = "Card gift file " + path + ": ";
    const Json levels = doc["giftLevels"];
    // Anything but a list adds no levels. Level 0 is accepted because indexes start there.
    for (std::size_t i = 0; i < levels.size() && levels.isArray(); ++i) {
        ContentCheck c;
        const int level = c.Whole(levels[i], "giftLevels[" + std::to_string(i) + "]", 0, kMostGiftLevel);
        if (c.ok()) table.giftLevels.push_back(level);
        else Log::Warning(where + c.problem() + "; dropped");
    }
    const Json tiers = doc["tiers"];
    for (std::size_t i = 0; i < tiers.size() && tiers.isArray(); ++i) {
        const Json t = tiers[i];
        const std::string at = "tiers[" + std::to_string(i) + "].";
        RandomCardTier tier;
        ContentCheck c;
        // A bad id falls back to the tier's position counted from 1, so tiers[2] becomes 3 and the
        // tier is kept.
        tier.TierId = c.Whole(t["TierId"], at + "TierId", 1, kMostTierId, static_cast<int>(i + 1));
        if (!c.ok()) Log::Warning(where + c.problem() + "; numbering the tier " + std::to_string(i + 1));
        // A flag left out of the file counts as true.
        tier.GiveCoins = t["GiveCoins"].Bool(true);
        tier.GiveDiamonds = t["GiveDiamonds"].Bool(true);
        tier.Coins = Amounts(t["Coins"], DailyRewardTable::kMostCoins, at + "Coins", where);
        tier.Diamonds = Amounts(t["Diamonds"], DailyRewardTable::kMostDiamonds, at + "Diamonds", where);
        table.tiers.push_back(std::move(tier));
    }
    // Runs after both lists are read: without tiers there is nothing to pick, so the gift levels
    // are emptied and GivesCardOn returns false for every level.
    if (table.tiers.empty() && !table.giftLevels.empty()) {
        Log::Warning("Card gift file " + path + " has gift levels but no tiers; no level ends with a card");
        table.giftLevels.clear();
    }
    return table;
}

}  // namespace bc
