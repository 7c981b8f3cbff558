/*
 * Builds the Bullet box and records the fields it came from, so that ShapeFieldsChanged can tell
 * when a rebuild is due.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/internal/ShapeBuilders.h"

namespace bc {

std::unique_ptr<NativeShape> BoxCollider::BuildShape() const {
    builtCenter_ = center;
    builtSize_ = size;
    Vector3 s{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
    // Negated so that a NaN side fails too. Only bad sides are replaced: (2, 0, 3) becomes (2,
    // 0.01, 3).
    if (!(s.x > 0 && s.y > 0 && s.z > 0) || !std::isfinite(s.x + s.y + s.z)) {
        Log::Warning("BoxCollider on " + gameObject().name + " has an empty or invalid size; using 1 cm");
        s = {std::isfinite(s.x) && s.x > 0 ? s.x : 0.01f, std::isfinite(s.y) && s.y > 0 ? s.y : 0.01f,
             std::isfinite(s.z) && s.z > 0 ? s.z : 0.01f};
    }
    // btBoxShape takes half extents.
    auto box = std::make_unique<btBoxShape>(ToBt(s * 0.5f));
    return MakeShape(std::move(box), center, s.x * s.y * s.z);
}

}  // namespace bc
