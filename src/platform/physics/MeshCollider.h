#pragma once
// Convex: the hull of the vertices (works on moving bodies). Not convex: the
// exact triangles, for static scenery only (a body gets the hull instead).
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/Collider.h"

namespace bc {

class MeshCollider : public Collider {
public:
    bool convex = false;
    std::vector<Vector3> vertices;  // object frame, metres
    std::vector<std::uint32_t> triangles;  // three vertex indices per triangle

protected:
    std::unique_ptr<NativeShape> BuildShape() const override;
};

}  // namespace bc
