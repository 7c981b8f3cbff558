/*
 * Builds a Bullet capsule along the chosen axis, replacing an unusable radius, height or direction
 * instead of refusing it.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/internal/ShapeBuilders.h"

namespace bc {

std::unique_ptr<NativeShape> CapsuleCollider::BuildShape() const {
    float r = radius;
    if (!(r > 0) || !std::isfinite(r)) {
        Log::Warning("CapsuleCollider on " + gameObject().name + " has radius <= 0; using 1 cm");
        r = 0.01f;
    }
    // Our height counts the caps; Bullet's is the straight part only.
    const float straight = std::max(std::isfinite(height) ? height - 2.0f * r : 0.0f, 0.0f);
    // A height of at most twice the radius leaves straight at 0, which makes the capsule a sphere.
    std::unique_ptr<btCollisionShape> shape;
    switch (direction) {
        case 0:
            shape = std::make_unique<btCapsuleShapeX>(r, straight);
            break;
        case 2:
            shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            break;
        default:
            if (direction != 1)
                Log::Warning("CapsuleCollider on " + gameObject().name + " has direction " + std::to_string(direction) +
                             "; using y");
            shape = std::make_unique<btCapsuleShape>(r, straight);
            break;
    }
    // A cylinder plus two caps that make one sphere. Radius 0.5 and height 2 give straight = 1 and
    // a volume of about 0.785 * 1.667 = 1.31.
    const float volume = 3.14159265f * r * r * (straight + 4.0f / 3.0f * r);
    return MakeShape(std::move(shape), center, volume);
}

}  // namespace bc
