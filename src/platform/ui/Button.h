#pragma once
// A pressable UI button; its actions are set in the scene.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace bc {

class Button : public Component {
public:
    Event<> onClick;
    bool interactable = true;

    // What a press does, from a pointer or from automation; false when the
    // button cannot be pressed now.
    bool Press() {
        if (!interactable || !isActiveAndEnabled()) return false;
        onClick.Invoke();
        return true;
    }
};

}  // namespace bc
