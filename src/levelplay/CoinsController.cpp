/*
 * Writes the stored "TotalCoins" value into the label, reading the store afresh on each call.
 */
#include "levelplay/CoinsController.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void CoinsController::CoinsUpdate() {
    if (Text* label = CoinsText.get()) label->text = std::to_string(PlayerPrefs::GetInt("TotalCoins"));
}

}  // namespace bc
