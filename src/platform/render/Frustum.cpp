/*
 * Culling planes are sums and differences of matrix rows, and a box is rejected once it lies
 * wholly outside one of them.
 */
#include "platform/render/Frustum.h"

namespace bc {

Frustum Frustum::FromMatrix(const Matrix4x4& m) {
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    Frustum f;
    f.planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
        const float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
        // The box's reach along the plane normal; d + r is its innermost corner.
        const float r = std::abs(p.x) * b.extents.x + std::abs(p.y) * b.extents.y + std::abs(p.z) * b.extents.z;
        if (d + r < 0) return false;
    }
    return true;
}

}  // namespace bc
