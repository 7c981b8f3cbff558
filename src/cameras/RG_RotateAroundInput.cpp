/*
 * Forwards pointer events unchanged to the orbit camera's own handlers, which keep the drag state;
 * while the reference yields no camera, the events are dropped.
 */
#include "cameras/RG_RotateAroundInput.h"

#include "cameras/RG_RotateAround.h"

namespace bc {

void RG_RotateAroundInput::OnPointerDown(const PointerEventData& data) {
    if (RG_RotateAround* o = orbit.get()) o->OnPointerDown(data);
}

void RG_RotateAroundInput::OnDrag(const PointerEventData& data) {
    if (RG_RotateAround* o = orbit.get()) o->OnDrag(data);
}

void RG_RotateAroundInput::OnPointerUp(const PointerEventData& data) {
    if (RG_RotateAround* o = orbit.get()) o->OnPointerUp(data);
}

}  // namespace bc
