#pragma once
// A pulsing fader: the UI group on its object fades out to nothing, back in
// to full, and so on, `TimeScale` of opacity per second of game time.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace bc {

class FadeInOut : public Component {
public:
    bool TextIn = false;
    bool TextOut = false;
    Ref<CanvasGroup> Canvas_Group;  // looked up on this object at start
    float TimeScale = 0.5f;  // opacity per second

    void Start() override;
    void Update() override;
    void FadeIn();
    void FadeOut();
};

}  // namespace bc
