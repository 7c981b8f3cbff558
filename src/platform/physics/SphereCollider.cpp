/*
 * Builds a Bullet sphere from the radius and centre, falling back to a tiny one when the radius is
 * unusable.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/internal/ShapeBuilders.h"

namespace bc {

std::unique_ptr<NativeShape> SphereCollider::BuildShape() const {
    float r = radius;
    // Written as !(r > 0) so that NaN fails too; isfinite catches infinity.
    if (!(r > 0) || !std::isfinite(r)) {
        Log::Warning("SphereCollider on " + gameObject().name + " has radius <= 0; using 1 cm");
        r = 0.01f;
    }
    return MakeShape(std::make_unique<btSphereShape>(r), center, 4.18879f * r * r * r);
}

}  // namespace bc
