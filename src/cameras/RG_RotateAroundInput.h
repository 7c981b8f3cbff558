#pragma once
// Hands the pointer presses, drags and releases that land on a UI area (a
// transparent full-screen image behind the menus) to an orbit camera, which
// sits on the camera object outside the UI.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace bc {

class RG_RotateAround;

class RG_RotateAroundInput : public Component, public PointerHandler {
public:
    Ref<RG_RotateAround> orbit;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
};

}  // namespace bc
