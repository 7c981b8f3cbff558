#pragma once
// Fades the UI group on its object in or out: 1.5 of opacity per second of
// game time, so a full fade takes two thirds of a second.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace bc {

class HDK_UIFade : public Component {
public:
    static constexpr float kOpacityPerSecond = 1.5f;

    Ref<CanvasGroup> Canvas_Group;  // looked up on this object at start
    bool TextIn = false;
    bool TextOut = false;

    void Start() override;
    void Update() override;

    void FadeIn();
    void FadeOut();
};

}  // namespace bc
