#pragma once
// The mouse's movement as a pair of axes, for the camera drags: pixels moved
// since the previous reading x 0.1 (a 10-pixel move reads 1). Each reader
// keeps its own instance and reads it once per frame.
#include "platform/math/Vector2.h"

namespace bc {

class MouseAxes {
public:
    static constexpr float kPerPixel = 0.1f;

    // Movement since the last call; the first call reads 0.
    Vector2 Read();

private:
    Vector2 last_;
    bool primed_ = false;
};

// The scroll-wheel axis the cameras zoom with: 0.1 a notch of the wheel
// turned away from the player, and a two-finger pinch read the same way
// (fingers spread 250 pixels apart read 1, as ten notches away do).
float ScrollWheelAxis();

}  // namespace bc
