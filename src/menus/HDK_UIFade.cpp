/*
 * Steps the opacity in the direction last asked for. The flags stay set after a fade completes, so
 * the clamp is what holds it at 0 or 1.
 */
#include "menus/HDK_UIFade.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace bc {

void HDK_UIFade::Start() { Canvas_Group = gameObject().GetComponent<CanvasGroup>(); }

void HDK_UIFade::Update() {
    CanvasGroup* group = Canvas_Group.get();
    if (!group) return;
    const float step = kOpacityPerSecond * Time::deltaTime();
    if (TextIn) group->alpha += step;
    if (TextOut) group->alpha -= step;
    group->alpha = Mathf::Clamp(group->alpha, 0.0f, 1.0f);
}

void HDK_UIFade::FadeIn() {
    TextIn = true;
    // With both flags set, the two steps in Update would cancel out.
    TextOut = false;
}

void HDK_UIFade::FadeOut() {
    TextIn = false;
    TextOut = true;
}

}  // namespace bc
