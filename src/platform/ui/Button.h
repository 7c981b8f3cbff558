#pragma once
// A pressable UI button; its actions are set in the scene.
#include <cstdint>
#include <functional>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace bc {

class Button : public Selectable {
public:
    Event<> onClick;
    // Runs after every press of any button, once the button's own actions
    // have: the game hangs its click sound here, so no press goes unheard.
    static inline std::function<void(Button&)> anyPressed;
    // Counts the presses of all buttons; the count is the current press's
    // while its actions run.
    static inline std::uint64_t presses = 0;

    // What a press does, from a pointer or from automation; false when the
    // button cannot be pressed now.
    bool Press() {
        if (!IsInteractable() || !isActiveAndEnabled()) return false;
        ++presses;
        onClick.Invoke();
        if (anyPressed) anyPressed(*this);
        return true;
    }
    void OnPointerClick(const PointerEventData&) override { Press(); }
};

}  // namespace bc
