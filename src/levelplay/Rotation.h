#pragma once
// Spins its object about its own axes by (x, y, z) degrees each frame; the
// amount is per frame, so the speed follows the frame rate.
#include "platform/core/Component.h"

namespace bc {

class Rotation : public Component {
public:
    float x = 0;  // degrees per frame
    float y = 0;
    float z = 0;

    void Update() override;
};

}  // namespace bc
