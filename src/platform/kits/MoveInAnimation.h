#pragma once
// A UI element's move-in: Play() puts it `offset` reference pixels away from
// where the scene placed it (and transparent, when it has a CanvasGroup) and
// eases it back over `duration` seconds of game time.
#include "platform/core/Component.h"
#include "platform/kits/Tween.h"
#include "platform/math/Vector2.h"

namespace bc {

class MoveInAnimation : public Component {
public:
    Vector2 offset{0, -160};
    float duration = 0.35f;  // seconds
    float delay = 0;  // seconds before it starts moving
    Ease ease = Ease::OutBack;

    void Play();
    bool playing() const { return progress_.running(); }

    void Update() override;

private:
    void Apply(float progress);
    Tween progress_;
    Vector2 rest_;
    bool restKnown_ = false;
};

}  // namespace bc
