#pragma once
// View frustum planes for culling, from a view-projection matrix.
#include <array>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/render/Bounds.h"

namespace bc {

struct Frustum {
    std::array<Vector4, 6> planes;  // xyz normal (inwards), w distance

    static Frustum FromMatrix(const Matrix4x4& viewProjection);
    bool Intersects(const Bounds& box) const;
};

}  // namespace bc
