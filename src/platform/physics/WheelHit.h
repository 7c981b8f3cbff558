#pragma once
#include "platform/math/Vector3.h"

namespace bc {

class Collider;

// Where a grounded wheel touches the ground.
struct WheelHit {
    Vector3 point;
    Vector3 normal;
    Vector3 forwardDir;  // rolling direction on the ground
    Vector3 sidewaysDir;
    float force = 0.0f;  // suspension force, N
    float forwardSlip = 0.0f;  // (wheel surface speed - ground speed) / max(|ground speed|, 1)
    float sidewaysSlip = 0.0f;  // 0 gripping .. 1 sliding
    Collider* collider = nullptr;
};

}  // namespace bc
