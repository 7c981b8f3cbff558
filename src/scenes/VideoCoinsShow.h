#pragma once
// The menu's show of a rewarded video's coins arriving: the word and the
// coins flying to whichever balance read-out (main menu or garage) is up.
#include "platform/core/GameObject.h"

namespace bc::scenes {

// After the canvas's panels, so it draws over them and finds their read-outs.
void AddVideoCoinsShow(GameObject& canvas);

}  // namespace bc::scenes
