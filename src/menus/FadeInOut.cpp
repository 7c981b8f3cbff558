/*
 * Moves the opacity a little each frame and turns round at either end, with TextIn and TextOut as
 * the direction. Start sets the first fade-out, without which Update would change nothing.
 */
#include "menus/FadeInOut.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bc {

void FadeInOut::Start() {
    Canvas_Group = gameObject().GetComponent<CanvasGroup>();
    FadeOut();
}

void FadeInOut::Update() {
    CanvasGroup* group = Canvas_Group.get();
    if (!group) return;
    // At 0.5 per second a 0.02 s frame moves the opacity by 0.01.
    const float step = Time::deltaTime() * TimeScale;
    if (TextIn) {
        group->alpha += step;
        if (group->alpha >= 1) {
            group->alpha = 1;
            FadeOut();
        }
    } else if (TextOut) {
        group->alpha -= step;
        if (group->alpha <= 0) {
            group->alpha = 0;
            FadeIn();
        }
    }
}

void FadeInOut::FadeIn() {
    TextIn = true;
    TextOut = false;
}

void FadeInOut::FadeOut() {
    TextIn = false;
    TextOut = true;
}

}  // namespace bc
