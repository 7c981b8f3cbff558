#pragma once
namespace bc {

// A spring pulling towards targetPosition (for wheels: 0 = suspension fully
// extended, 1 = fully compressed).
struct JointSpring {
    float spring = 35000.0f;  // N/m
    float damper = 4500.0f;  // N·s/m
    float targetPosition = 0.5f;
};

}  // namespace bc
