#pragma once
// What a motion handed to the tweening kit is to do: where to, how long, on
// which curve and whether it swings back and forth.
#include "platform/kits/Tween.h"
#include "platform/math/Vector3.h"

namespace bc {

struct TweenArgs {
    Vector3 rotation;  // target angles in degrees, in the parent's frame
    float time = 1;  // seconds of game time for one way
    float delay = 0;  // seconds before it starts
    Ease easeType = Ease::OutCubic;
    TweenLoop loopType = TweenLoop::Once;
};

}  // namespace bc
