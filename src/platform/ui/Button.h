#pragma once
// A pressable UI button; its actions are set in the scene.
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace bc {

class Button : public Selectable {
public:
    Event<> onClick;

    // What a press does, from a pointer or from automation; false when the
    // button cannot be pressed now.
    bool Press() {
        if (!IsInteractable() || !isActiveAndEnabled()) return false;
        onClick.Invoke();
        return true;
    }
    void OnPointerClick(const PointerEventData&) override { Press(); }
};

}  // namespace bc
