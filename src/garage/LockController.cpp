/*
 * Refresh stores 1 under the vehicle's key once enough levels are unlocked and reads it back, so a
 * lower count later leaves it open.
 */
#include "garage/LockController.h"

#include "platform/prefs/PlayerPrefs.h"

namespace bc {

int LockController::UnlockedLevels() {
    const int stored = PlayerPrefs::GetInt("UnlockedLevelsCount");
    return stored < 1 ? 1 : stored;
}

void LockController::Refresh() {
    const std::string k = key();
    if (UnlockedLevels() >= LevelRequired) PlayerPrefs::SetInt(k, 1);
    islocked = PlayerPrefs::GetInt(k) != 1;
}

}  // namespace bc
