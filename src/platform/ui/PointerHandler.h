#pragma once
// Reactions to the UI pointer (mouse or a finger). A pointer event goes to
// the nearest handler at or above the graphic that was hit.
#include "platform/math/Vector2.h"

namespace bc {

struct PointerEventData {
    int pointerId = 0;  // -1 mouse, else the finger id
    Vector2 position;  // screen pixels, origin bottom left
    Vector2 pressPosition;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Down and up on the same handler.
    virtual void OnPointerClick(const PointerEventData&) {}
    // Movement while pressed (goes to the handler that took the press).
    virtual void OnDrag(const PointerEventData&) {}
};

}  // namespace bc
