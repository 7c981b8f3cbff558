/*
 * Copies the fields into tweenArgs once and starts the tween, so later changes to Rotation or
 * AnimationTime are not picked up.
 */
#include "menus/RotationToandFro.h"

#include "platform/core/GameObject.h"
#include "platform/kits/RotateTween.h"

namespace bc {

void RotationToandFro::Start() {
    tweenArgs.rotation = Rotation;
    tweenArgs.time = AnimationTime;
    tweenArgs.easeType = Ease::InOutCubic;
    tweenArgs.loopType = TweenLoop::PingPong;
    RotateTween::RotateTo(gameObject(), tweenArgs);
}

}  // namespace bc
