/*
 * Enrols a wheel with the physics world while it is enabled and answers queries from the state the
 * last step left in it.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace bc {

WheelCollider::~WheelCollider() {
    if (world_) world_->impl().RemoveWheel(*this);
    if (body_) std::erase(body_->wheels_, this);
}

void WheelCollider::OnEnable() { gameObject().scene().System<PhysicsWorld>().impl().AddWheel(*this); }

void WheelCollider::OnDisable() {
    if (world_) world_->impl().RemoveWheel(*this);
}

void WheelCollider::Refresh() {
    if (!world_) return;
    // RemoveWheel clears world_, so the pointer is kept for the AddWheel that follows.
    PhysicsWorld* world = world_;
    world->impl().RemoveWheel(*this);
    world->impl().AddWheel(*this);
}

// From rad/s to turns per minute: 10.47 rad/s gives about 100 rpm.
float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / (2.0f * Mathf::PI); }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // In the air the caller's hit is left untouched.
    if (!grounded_) return false;
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    const Quaternion r = t.rotation();
    // Without a body the wheel hangs at full extension.
    const float travel = body_ ? suspensionLength_ : suspensionDistance;
    // A centred wheel needs only where its object is, not its whole matrix.
    const Vector3 top = center == Vector3::zero() ? t.position() : t.TransformPoint(center);
    position = top + r * Vector3::down() * travel;
    // Applied right to left: spin about the axle first, then steering about the wheel's up, then
    // the object's rotation.
    rotation =
        r * Quaternion::AngleAxis(steerAngle, Vector3::up()) * Quaternion::AngleAxis(spinDegrees_, Vector3::right());
}

}  // namespace bc
