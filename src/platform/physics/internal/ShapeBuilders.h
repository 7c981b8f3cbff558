#pragma once
// Small helpers the collider types share when they build their Bullet shape.
#include <memory>

#include "platform/math/Vector3.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/NativeTypes.h"

namespace bc {

inline std::unique_ptr<NativeShape> MakeShape(std::unique_ptr<btCollisionShape> shape, Vector3 center, float volume) {
    auto s = std::make_unique<NativeShape>();
    s->shape = std::move(shape);
    s->offset.setOrigin(ToBt(center));
    s->volume = volume;
    return s;
}

}  // namespace bc
