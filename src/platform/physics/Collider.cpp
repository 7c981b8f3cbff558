/*
 * Ties a collider's shape to its time in the physics world: enabling makes or reuses the shape and
 * then registers it, disabling only unregisters, and Refresh forces a rebuild in between.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace bc {
namespace {
std::unique_ptr<NativeShape> ScaledShape(std::unique_ptr<NativeShape> shape, const Transform& t) {
    if (!shape || !shape->shape) return nullptr;
    const Vector3 s = t.lossyScale();
    const btVector3 scale(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
    if (scale != btVector3(1, 1, 1) || shape->scaling != btVector3(1, 1, 1)) {
        // setLocalScaling replaces the old scaling, so the shape's own is multiplied in. An object
        // scale of (2, 1, -3) counts as (2, 1, 3) and makes the volume 6 times larger.
        shape->shape->setLocalScaling(shape->scaling * scale);
        shape->volume *= static_cast<float>(scale.x() * scale.y() * scale.z());
    }
    return shape;
}
}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->impl().RemoveCollider(*this);
    // Only listed on a body that was never built: just leave its list.
    if (body_) {
        std::erase(body_->colliders_, this);
        std::erase(body_->triggers_, this);
    }
}

void Collider::EnsureShape() {
    const Vector3 scale = transform().lossyScale();
    // Scale is compared apart from the fields because it is baked into the shape.
    if (shape_ && scale == shapeScale_ && !ShapeFieldsChanged()) return;
    shape_ = ScaledShape(BuildShape(), transform());
    shapeScale_ = scale;
}

void Collider::OnEnable() {
    EnsureShape();
    gameObject().scene().System<PhysicsWorld>().impl().AddCollider(*this);
}

void Collider::OnDisable() {
    if (world_) world_->impl().RemoveCollider(*this);
}

void Collider::Refresh() {
    if (!world_) return;  // built when next enabled
    // Kept in a local because world_ is set only while registered, and the collider is added back
    // below.
    PhysicsWorld* world = world_;
    world->impl().RemoveCollider(*this);
    // This frees the old shape, so the collider must have left the world first.
    shape_ = ScaledShape(BuildShape(), transform());
    shapeScale_ = transform().lossyScale();
    world->impl().AddCollider(*this);
}

}  // namespace bc
