#pragma once
// Turns its object about its own axes, X then Y then Z, `Speed` degrees per
// second of game time on each axis that is switched on.
#include "platform/core/Component.h"

namespace bc {

class RotateLoop : public Component {
public:
    float Speed = 1;  // degrees per second
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;

    void Update() override;
};

}  // namespace bc
