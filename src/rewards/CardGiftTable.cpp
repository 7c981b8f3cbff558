/*
 * Reads the card gift file into a table of gift levels and tiers, and answers whether a level ends
 * with a card. Read checks entries one by one: a bad level or amount is logged and left out while
 * the rest are kept. A file that yields no object gives an empty table, so callers get a usable
 * result either way.
 */
#include "rewards/CardGiftTable.h"

#include <algorithm>

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "rewards/DailyRewardTable.h"

namespace bc {
namespace {

// A missing list gives no amounts silently; a value of another type does so with a warning. Good
// entries keep their file order and duplicates.
std::vector<int> Amounts(const Json& list, int most, const std::string& where) {
    std::vector<int> out;
    if (list.isNull()) return out;
    if (!list.isArray()) {
        Log::Warning(where + " is not a list; no amounts");
        return out;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json v = list[i];
        const double n = v.Number(-1);
        // The round trip through an integer exposes fractions. With `most` at 10, 2.5 becomes 2
        // and no longer matches, 0 is under the minimum and 11 is over the maximum, while 10
        // passes.
        if (!v.isNumber() || n != static_cast<double>(static_cast<long long>(n)) || n < 1 || n > most) {
            Log::Warning(where + " entry " + std::to_string(i + 1) + " is not a whole number from 1 to " +
                         std::to_string(most) + "; dropped");
            continue;
        }
        out.push_back(static_cast<int>(n));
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
    const Json levels = doc["giftLevels"];
    // The array test in the condition means a value of another type adds no levels and logs
    // nothing.
    for (std::size_t i = 0; i < levels.size() && levels.isArray(); ++i) {
        const Json v = levels[i];
        // Index 0 is valid, being the first level; the -1 fallback fails the last test.
        if (v.isNumber() && v.Number() == static_cast<double>(v.Int(-1)) && v.Int(-1) >= 0) {
            table.giftLevels.push_back(v.Int());
        } else {
            Log::Warning("Card gift file " + path + ": gift level " + std::to_string(i + 1) +
                         " is not a level index; dropped");
        }
    }
    const Json tiers = doc["tiers"];
    for (std::size_t i = 0; i < tiers.size() && tiers.isArray(); ++i) {
        const Json t = tiers[i];
        const std::string where = "Card gift file " + path + ", tier " + std::to_string(i + 1);
        RandomCardTier tier;
        // The fallback id is the tier's place counted from 1, so the second tier gets 2.
        tier.TierId = t["TierId"].Int(static_cast<int>(i + 1));
        tier.GiveCoins = t["GiveCoins"].Bool(true);
        tier.GiveDiamonds = t["GiveDiamonds"].Bool(true);
        tier.Coins = Amounts(t["Coins"], DailyRewardTable::kMostCoins, where + " \"Coins\"");
        tier.Diamonds = Amounts(t["Diamonds"], DailyRewardTable::kMostDiamonds, where + " \"Diamonds\"");
        table.tiers.push_back(std::move(tier));
    }
    // A gift level needs a tier to pick from. Clearing the levels makes GivesCardOn false for
    // every level, so none leads to a pick from an empty list.
    if (table.tiers.empty() && !table.giftLevels.empty()) {
        Log::Warning("Card gift file " + path + " has gift levels but no tiers; no level ends with a card");
        table.giftLevels.clear();
    }
    return table;
}

}  // namespace bc
