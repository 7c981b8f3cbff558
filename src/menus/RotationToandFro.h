#pragma once
// Swings its object back and forth without end between how it stands and
// `Rotation` (in its parent's frame), `AnimationTime` seconds of game time
// each way on an in-out curve, through the tweening kit.
#include "platform/core/Component.h"
#include "platform/kits/TweenArgs.h"
#include "platform/math/Vector3.h"

namespace bc {

class RotationToandFro : public Component {
public:
    Vector3 Rotation;  // degrees
    float AnimationTime = 1;  // seconds one way
    TweenArgs tweenArgs;  // filled at start from the fields above

    void Start() override;
};

}  // namespace bc
