#pragma once
// A full-screen blur of the camera it sits on (pause menus over gameplay).
// SetEnabled switches it; `radius` is in pixels of a 720p screen.
#include "platform/core/Component.h"

namespace bc {

class BlurEffect : public Component {
public:
    float radius = 6;
    int iterations = 2;  // more passes = smoother, slower
};

}  // namespace bc
