#pragma once
// Whether the ghost of the best run drives with the player: the stored key
// "Ghost", 1 on and 0 off; on until the player switches it off.
#include "platform/prefs/PlayerPrefs.h"

namespace bc::GhostSetting {

inline constexpr const char* kKey = "Ghost";

inline bool Shown() { return !PlayerPrefs::HasKey(kKey) || PlayerPrefs::GetInt(kKey) != 0; }
inline void SetShown(bool shown) { PlayerPrefs::SetInt(kKey, shown ? 1 : 0); }

}  // namespace bc::GhostSetting
