#include "garage/ItemsLockController.h"

#include "garage/CoinPurse.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void ItemsLockController::Refresh() {
    const std::string k = key();
    if (Price <= 0) PlayerPrefs::SetInt(k, 1);
    Unlock(PlayerPrefs::GetInt(k) != 1);
}

void ItemsLockController::Unlock(bool u) {
    islocked = u;
    if (GameObject* padlock = LockObj.get()) padlock->SetActive(u);
}

bool ItemsLockController::Purchase() {
    const std::string k = key();
    if (PlayerPrefs::GetInt(k) == 1) {
        Unlock(false);
        return true;
    }
    const int balance = PlayerPrefs::GetInt("TotalCoins");
    if (!CoinPurse::CanAfford(balance, Price)) return false;
    PlayerPrefs::SetInt("TotalCoins", CoinPurse::Spend(balance, Price));
    PlayerPrefs::SetInt(k, 1);
    Unlock(false);
    return true;
}

}  // namespace bc
