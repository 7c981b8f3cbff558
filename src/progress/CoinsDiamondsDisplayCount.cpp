#include "progress/CoinsDiamondsDisplayCount.h"

#include <charconv>

#include "platform/prefs/PlayerPrefs.h"

namespace bc {
namespace {
// Writes the decimal form in place; assigning the same length reuses the
// string's storage, so the per-frame refresh does not allocate.
void ShowNumber(Text& label, int value) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    label.text.assign(digits, result.ptr);
}
}  // namespace

void CoinsDiamondsDisplayCount::Update() {
    if (Text* coins = CoinsCountDisplay.get()) ShowNumber(*coins, PlayerPrefs::GetInt("TotalCoins"));
    if (Text* diamonds = DiamondsCountDisplay.get()) ShowNumber(*diamonds, PlayerPrefs::GetInt("TotalDiamonds"));
}

}  // namespace bc
