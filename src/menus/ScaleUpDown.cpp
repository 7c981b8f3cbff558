/*
 * Derives the scale from absolute game time each frame, so nothing accumulates and stopped game
 * time holds the pulse still.
 */
#include "menus/ScaleUpDown.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace bc {

void ScaleUpDown::Update() {
    scalingTime = Time::time() * scalingSpeed;
    const float s = targetScale + Mathf::PingPong(scalingTime, length);
    transform().SetLocalScale({s, s, s});
}

}  // namespace bc
