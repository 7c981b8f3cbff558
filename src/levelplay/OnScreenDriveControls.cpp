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

bool OnScreenDriveControls::Feeds(bool inUse, bool& wasInUse) {
    const bool feeds = inUse || wasInUse;
    wasInUse = inUse;
    return feeds;
}

void OnScreenDriveControls::Update() {
    if (Autopilot::Driving()) return;
    // Each axis is written only while a control of its own is in use and once
    // more when the last one lets go, so an untouched pad leaves the axes to
    // whoever set them last (the automation driver).
    const float keyThrottle = Input::GetAxis("Vertical");
    if (Feeds(gasHeld || reverseHeld || keyThrottle != 0.0f, throttleInUse_))
        VirtualInput::SetAxis("Vertical", Throttle(gasHeld, reverseHeld, keyThrottle));
    const ArrowControl* arrow = steeringArrow.get();
    const float arrows = arrow ? arrow->value : 0.0f, keySteer = Input::GetAxis("Horizontal");
    if (Feeds(arrows != 0.0f || keySteer != 0.0f, steeringInUse_))
        VirtualInput::SetAxis("Horizontal", Steering(arrows, keySteer));
}

}  // namespace bc
