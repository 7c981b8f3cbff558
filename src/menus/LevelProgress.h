#pragma once
// The stored level counts as the level screens read them: "UnlockedLevelsCount"
// starts at 1, and stored values outside the level list are kept inside it
// (with a log line) rather than trusted as indexes.
#include <string_view>

namespace bc::LevelProgress {

// "UnlockedLevelsCount" within 1..`totalLevels` (at least 1). An absent or
// non-positive count becomes 1 and 1 is written back; a count above the total
// is clamped for this screen only, so a later, longer level list keeps it.
int UnlockedLevels(int totalLevels);
// The stored "SelectedLevel" within 0..`totalLevels` − 1 (0 without levels).
int SelectedLevel(int totalLevels);
// "StarsOfLevel" + `level`, within 0..3.
int StarsOf(int level);

}  // namespace bc::LevelProgress
