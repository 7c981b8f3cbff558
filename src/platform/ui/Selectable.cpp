/*
 * Works out whether a control can be used and which tint it shows.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace bc {

bool GroupsAllowInteraction(const GameObject& object) {
    // Starts at the object itself; one enabled, non-interactable group anywhere up the chain
    // blocks it, while disabled groups are ignored.
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->isActiveAndEnabled() && !g->interactable)
            return false;
    return true;
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

Graphic* Selectable::target() const {
    // An explicit target wins over the object's own Graphic; the result is null without either.
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().GetComponent<Graphic>();
}

Color Selectable::CurrentTint() const {
    // The order is the priority: disabled, then pressed, then hovered.
    if (!IsInteractable()) return colors.disabledColor;
    if (pressed_) return colors.pressedColor;
    if (hovered_) return colors.highlightedColor;
    return colors.normalColor;
}

}  // namespace bc
