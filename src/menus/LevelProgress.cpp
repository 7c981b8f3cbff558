/*
 * Reads the saved level values and forces them into range before they serve as counts or indexes.
 * Only UnlockedLevels writes anything back, and only to replace a count of zero or less.
 */
#include "menus/LevelProgress.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc::LevelProgress {

int UnlockedLevels(int totalLevels) {
    int unlocked = PlayerPrefs::GetInt("UnlockedLevelsCount");
    if (unlocked <= 0) {
        // Zero is the normal state before anything is stored, so only a negative count is logged.
        if (unlocked < 0) Log::Warning("\"UnlockedLevelsCount\" held " + std::to_string(unlocked) + "; using 1");
        unlocked = 1;
        PlayerPrefs::SetInt("UnlockedLevelsCount", 1);
    }
    // Without levels the upper limit is skipped, so the result stays at least 1.
    if (totalLevels > 0 && unlocked > totalLevels) {
        Log::Warning("\"UnlockedLevelsCount\" holds " + std::to_string(unlocked) + " but there are " +
                     std::to_string(totalLevels) + " levels; all of them are playable");
        unlocked = totalLevels;
    }
    return unlocked;
}

int SelectedLevel(int totalLevels) {
    const int stored = PlayerPrefs::GetInt("SelectedLevel");
    // Must come before the clamp, which could give -1 for an empty list.
    if (totalLevels <= 0) return 0;
    if (stored >= 0 && stored < totalLevels) return stored;
    // With 12 levels a stored 15 becomes index 11, logged as level 12.
    const int clamped = stored < 0 ? 0 : totalLevels - 1;
    Log::Warning("\"SelectedLevel\" holds " + std::to_string(stored) + ", outside the " + std::to_string(totalLevels) +
                 " levels; showing level " + std::to_string(clamped + 1));
    return clamped;
}

int StarsOf(int level) {
    const int stars = PlayerPrefs::GetInt("StarsOfLevel" + std::to_string(level));
    return stars < 0 ? 0 : (stars > 3 ? 3 : stars);
}

}  // namespace bc::LevelProgress
