/*
 * Runs as a chain of named timers: FadeInOut starts a fade-in and books FadeOutIn, which starts
 * the fade-out and books the next round or the removal.
 */
#include "menus/FadeInOutAdvanced.h"

#include "platform/core/GameObject.h"

namespace bc {

void FadeInOutAdvanced::Start() {
    Invoke("FadeInOut", StartDelay);
    Canvas_Group = gameObject().GetComponent<CanvasGroup>();
    Fade = gameObject().GetComponent<HDK_UIFade>();
}

void FadeInOutAdvanced::FadeInOut() {
    if (HDK_UIFade* f = Fade.get()) f->FadeIn();
    Invoke("FadeOutIn", VisibleDuration);
}

void FadeInOutAdvanced::FadeOutIn() {
    if (HDK_UIFade* f = Fade.get()) f->FadeOut();
    // With Count 2 the first pass gives 1 and books another round; the second gives 2 and ends the
    // chain.
    currentCount += 1;
    if (currentCount < Count) Invoke("FadeInOut", FadeDuration);
    else if (SelfDestructAfter) Invoke("RemoveSelf", FadeDuration);
}

void FadeInOutAdvanced::RemoveSelf() { GameObject::Destroy(gameObject()); }

}  // namespace bc
