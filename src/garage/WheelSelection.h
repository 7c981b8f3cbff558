#pragma once
// One wheel kit: a model template per wheel position (front left, front
// right, rear left, rear right, third axle left, right).
#include <vector>

#include "platform/core/Template.h"

namespace bc {

struct WheelSelection {
    std::vector<Template> Wheels;
};

}  // namespace bc
