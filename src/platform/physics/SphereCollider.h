/*
 * A sphere-shaped collider, given by a centre and a radius in metres.
 */
#pragma once
#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace bc {

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;  // metres

protected:
    std::unique_ptr<NativeShape> BuildShape() const override;
};

}  // namespace bc
