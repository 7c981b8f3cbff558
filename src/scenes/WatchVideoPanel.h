#pragma once
// The menu's offer of coins for a rewarded video, shown while one is ready.
#include "platform/core/GameObject.h"

namespace bc::scenes {

void AddWatchVideoPanel(GameObject& canvas);

}  // namespace bc::scenes
