#pragma once
// A gentle pulse: every axis of its object's scale swings between
// `targetScale` and `targetScale` + `length` as a triangle wave on game time
// (with the defaults 1 to 1.1, a second up and a second down).
#include "platform/core/Component.h"

namespace bc {

class ScaleUpDown : public Component {
public:
    float scalingTime = 0;
    float length = 0.1f;
    float scalingSpeed = 0.1f;
    float targetScale = 1;

    void Update() override;
};

}  // namespace bc
