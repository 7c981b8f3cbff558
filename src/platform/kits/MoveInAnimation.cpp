/*
 * Drives position and alpha from one tween running 0 to 1. Play() applies 0 at once, so the
 * element is already displaced before the first Update().
 */
#include "platform/kits/MoveInAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bc {

void MoveInAnimation::Play() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (!rect) return;
    // Recorded once: a replay in mid-move would otherwise take the shifted position for the
    // resting one.
    if (!restKnown_) {
        rest_ = rect->anchoredPosition;
        restKnown_ = true;
    }
    progress_.Start(0, 1, duration, ease, delay);
    Apply(0);
}

void MoveInAnimation::Update() {
    if (progress_.running()) Apply(progress_.Advance(Time::deltaTime()));
}

void MoveInAnimation::Apply(float progress) {
    if (RectTransform* rect = gameObject().GetComponent<RectTransform>())
        rect->anchoredPosition = rest_ + offset * (1 - progress);
    // Fully opaque at progress 2/3, ahead of the move's end.
    if (CanvasGroup* group = gameObject().GetComponent<CanvasGroup>()) group->alpha = Mathf::Clamp01(progress * 1.5f);
}

}  // namespace bc
