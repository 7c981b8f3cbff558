/*
 * Turns the pointer position, wheel notches and pinches into the amounts by which cameras turn and
 * zoom.
 */
#include "cameras/MouseAxes.h"

#include "platform/input/Input.h"

namespace bc {

Vector2 MouseAxes::Read() {
    const Vector2 now = Input::mousePosition();
    // Until a first position is stored there is nothing to subtract, so primed_ forces a zero
    // result.
    const Vector2 moved = primed_ ? Vector2{(now.x - last_.x) * kPerPixel, (now.y - last_.y) * kPerPixel} : Vector2{};
    last_ = now;
    primed_ = true;
    return moved;
}

float ScrollWheelAxis() {
    constexpr float kPerNotch = 0.1f;
    constexpr float kPerPinchPixel = 0.004f;
    return Input::mouseScrollDelta().y * kPerNotch + Input::pinchDelta() * kPerPinchPixel;
}

}  // namespace bc
