#include "levelplay/OnScreenDriveControls.h"

#include <cmath>

#include "levelplay/ArrowControl.h"
#include "levelplay/Autopilot.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"

namespace bc {

float OnScreenDriveControls::Throttle(bool gas, bool reverse, float keyboard) {
    if (gas != reverse) return gas ? 1.0f : -1.0f;
    return keyboard;
}

float OnScreenDriveControls::Steering(float arrows, float keyboard) {
    return std::fabs(arrows) > 1e-3f ? arrows : keyboard;
}

void OnScreenDriveControls::Update() {
    if (Autopilot::Driving()) return;
    const ArrowControl* arrow = steeringArrow.get();
    VirtualInput::SetAxis("Vertical", Throttle(gasHeld, reverseHeld, Input::GetAxis("Vertical")));
    VirtualInput::SetAxis("Horizontal", Steering(arrow ? arrow->value : 0.0f, Input::GetAxis("Horizontal")));
}

}  // namespace bc
