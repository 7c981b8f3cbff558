/*
 * Keeps an item's stored ownership, its islocked flag and its padlock in step; Refresh and
 * Purchase both finish through Unlock.
 */
#include "garage/ItemsLockController.h"

#include "garage/CoinPurse.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/Balance.h"

namespace bc {

void ItemsLockController::Refresh() {
    const std::string k = key();
    // Ownership of a free item is stored, so it stays the player's even if a price is set later.
    if (Price <= 0) PlayerPrefs::SetInt(k, 1);
    Unlock(PlayerPrefs::GetInt(k) != 1);
}

void ItemsLockController::Unlock(bool u) {
    islocked = u;
    if (GameObject* padlock = LockObj.get()) padlock->SetActive(u);
}

bool ItemsLockController::Purchase() {
    const std::string k = key();
    // Tested before the balance, so an owned item succeeds even with no coins.
    if (PlayerPrefs::GetInt(k) == 1) {
        Unlock(false);
        return true;
    }
    const int balance = PlayerPrefs::GetInt(Balance::kCoins);
    if (!CoinPurse::CanAfford(balance, Price)) return false;
    Balance::Change(Balance::kCoins, -Price);
    PlayerPrefs::SetInt(k, 1);
    Unlock(false);
    return true;
}

}  // namespace bc
