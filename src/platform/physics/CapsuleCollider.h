#pragma once
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace bc {

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;  // metres
    float height = 2.0f;  // metres end to end, caps included
    int direction = 1;  // axis of the capsule: 0 = x, 1 = y, 2 = z

protected:
    std::unique_ptr<NativeShape> BuildShape() const override;
};

}  // namespace bc
