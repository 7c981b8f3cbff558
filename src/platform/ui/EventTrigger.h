#pragma once
// Runs scene-set actions on pointer events (on-screen pedals and steering
// arrows act on down and up).
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace bc {

enum class EventTriggerType { PointerDown, PointerUp, PointerEnter, PointerExit, PointerClick };

class EventTrigger : public Component, public PointerHandler {
public:
    Event<> pointerDown, pointerUp, pointerEnter, pointerExit, pointerClick;
    Event<>& For(EventTriggerType type);

    void OnPointerEnter(const PointerEventData&) override { pointerEnter.Invoke(); }
    void OnPointerExit(const PointerEventData&) override { pointerExit.Invoke(); }
    void OnPointerDown(const PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(const PointerEventData&) override { pointerUp.Invoke(); }
    void OnPointerClick(const PointerEventData&) override { pointerClick.Invoke(); }
};

}  // namespace bc
