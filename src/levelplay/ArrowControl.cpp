#include "levelplay/ArrowControl.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace bc {
namespace {

constexpr float kRampPerSecond = 3;
constexpr float kReturnPerSecond = 2.8f;
constexpr double kStraight = 0.05;  // within this (to the hundredth) the value snaps to 0

// To the nearest hundredth, a tie going to the even hundredth.
double Hundredths(float v) { return std::nearbyint(static_cast<double>(v) * 100.0) / 100.0; }

}  // namespace

void ArrowControl::ButtonPressed() {
    Pressed = true;
    RecentReleased = false;
    if (GameObject* other = TheOtherArrow.get()) other->SendMessage("DisableAll");
}

void ArrowControl::ButtonReleased() {
    Pressed = false;
    RecentReleased = true;
}

void ArrowControl::DisableAll() {
    Pressed = false;
    RecentReleased = false;
}

void ArrowControl::SyncValue(float v) { value = v; }

void ArrowControl::FixedUpdate() {
    const float step = Time::fixedDeltaTime();
    if (Pressed) {
        if (DestinValue < 0) value = Mathf::Max(value - kRampPerSecond * step, DestinValue);
        else if (DestinValue > 0) value = Mathf::Min(value + kRampPerSecond * step, DestinValue);
    } else if (RecentReleased) {
        const double r = Hundredths(value);
        if (r > kStraight) {
            value -= kReturnPerSecond * step;
        } else if (r < -kStraight) {
            value += kReturnPerSecond * step;
        } else {
            value = 0;
            RecentReleased = false;
        }
    }
    // SyncValue takes an argument, which named messages cannot carry: call it directly.
    if (GameObject* other = TheOtherArrow.get())
        if (ArrowControl* arrow = other->GetComponent<ArrowControl>()) arrow->SyncValue(value);
}

}  // namespace bc
