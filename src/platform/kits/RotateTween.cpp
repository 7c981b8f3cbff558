/*
 * Blends between two stored rotations by a tween running 0 to 1. RotateTo() fills them in and
 * starts the tween; Update() writes the rotation until it stops.
 */
#include "platform/kits/RotateTween.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bc {

RotateTween& RotateTween::RotateTo(GameObject& target, const TweenArgs& args) {
    RotateTween* tween = target.GetComponent<RotateTween>();
    if (!tween) tween = &target.AddComponent<RotateTween>();
    // Read afresh on a restart, so a turn cut short carries on from where it has got to.
    tween->from_ = target.transform().localRotation();
    tween->to_ = Quaternion::Euler(args.rotation);
    tween->progress_.Start(0, 1, args.time, args.easeType, args.delay, args.loopType);
    return *tween;
}

void RotateTween::Update() {
    if (!progress_.running()) return;
    // In-out curves stay within 0..1, so the unclamped blend only matters for overshooting ones.
    const float t = progress_.Advance(Time::deltaTime());
    transform().SetLocalRotation(Quaternion::SlerpUnclamped(from_, to_, t));
}

}  // namespace bc
