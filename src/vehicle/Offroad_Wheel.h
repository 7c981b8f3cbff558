#pragma once
// One driven wheel of OffroadCarController. Every wheel gets drive torque
// (all-wheel drive); Steering only decides whether it steers.
#include "platform/core/Ref.h"
#include "platform/physics/WheelCollider.h"

namespace bc {

struct Offroad_Wheel {
    Ref<WheelCollider> wheelCollider;
    bool Steering = false;
};

}  // namespace bc
