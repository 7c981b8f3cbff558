#pragma once
// Axis-aligned box (centre and half extents), for culling.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

namespace bc {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half size

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // The box around this box after an affine transform.
    Bounds Transformed(const Matrix4x4& m) const {
        const Vector3 c = m.MultiplyPoint3x4(center);
        Vector3 e;
        for (int r = 0; r < 3; ++r) {
            float v = 0;
            for (int k = 0; k < 3; ++k) {
                const float a = m(r, k);
                v += (a < 0 ? -a : a) * (k == 0 ? extents.x : k == 1 ? extents.y : extents.z);
            }
            (r == 0 ? e.x : r == 1 ? e.y : e.z) = v;
        }
        return {c, e};
    }
};

}  // namespace bc
