#pragma once
// How AddForce and AddTorque read their argument.
namespace bc {

enum class ForceMode {
    Force,  // N (or N·m), applied over the next fixed step
    Acceleration,  // m/s² (rad/s²), independent of mass
    Impulse,  // N·s, applied at once
    VelocityChange,  // m/s (rad/s), applied at once, independent of mass
};

}  // namespace bc
