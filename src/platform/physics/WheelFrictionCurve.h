#pragma once
namespace bc {

// Tyre grip against slip. The raycast tyre uses extremumValue × stiffness as
// its friction coefficient; the slips shape when it reports sliding.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
};

}  // namespace bc
