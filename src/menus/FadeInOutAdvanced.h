#pragma once
// Shows an element `Count` times (at least once): after `StartDelay` its
// fader fades it in, `VisibleDuration` later out, and `FadeDuration` later
// in again; optionally its object is removed after the last fade-out. Game
// time throughout.
#include "menus/HDK_UIFade.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace bc {

class FadeInOutAdvanced : public Component {
public:
    Ref<CanvasGroup> Canvas_Group;  // looked up on this object at start
    float StartDelay = 1;  // seconds
    float VisibleDuration = 2;  // seconds
    float FadeDuration = 1;  // seconds
    Ref<HDK_UIFade> Fade;  // looked up on this object at start
    bool SelfDestructAfter = false;
    int Count = 0;  // appearances; 0 or 1 shows it once
    int currentCount = 0;

    BC_MESSAGES(FadeInOutAdvanced, {"FadeInOut", &FadeInOutAdvanced::FadeInOut},
                {"FadeOutIn", &FadeInOutAdvanced::FadeOutIn}, {"RemoveSelf", &FadeInOutAdvanced::RemoveSelf})

    void Start() override;
    void FadeInOut();
    void FadeOutIn();
    void RemoveSelf();
};

}  // namespace bc
