/*
 * Flips the state on a click while interactable, and updates the graphic before the listeners hear
 * of the change.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"

namespace bc {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    isOn = on;
    UpdateVisuals();
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::UpdateVisuals() {
    if (Graphic* g = graphic.get(); g && g->enabled() != isOn) g->SetEnabled(isOn);
}

}  // namespace bc
