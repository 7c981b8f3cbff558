/*
 * Lets game code drive a Bullet body through a component that also works before that body exists.
 * Enabling registers it with the scene's PhysicsWorldImpl and disabling removes it; native_ is
 * null while there is no Bullet body. Setters store their value in the component and, when native_
 * exists, pass it on or have the shape rebuilt. Forces are dropped without a native body or on a
 * kinematic one. Calls that change motion also wake the body, since Bullet does not move a
 * sleeping one.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace bc {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->impl().RemoveBody(*this);
    // Colliders listed before the body was ever built must not point here.
    for (Collider* c : colliders_) c->body_ = nullptr;
    // Triggers and wheels hold the same back pointer as the solid colliders and are cleared for
    // the same reason.
    for (Collider* c : triggers_) c->body_ = nullptr;
    for (WheelCollider* w : wheels_) w->body_ = nullptr;
}

void Rigidbody::OnEnable() { gameObject().scene().System<PhysicsWorld>().impl().AddBody(*this); }

void Rigidbody::OnDisable() {
    // The flag is up just while RemoveBody runs, so code called from there can tell a disable from
    // a destruction.
    disabling_ = true;
    if (world_) world_->impl().RemoveBody(*this);
    disabling_ = false;
}

void Rigidbody::SetMass(float kg) {
    // The finite test is needed as well: NaN fails every comparison and would pass kg <= 0, and
    // infinity is above 0.
    if (!std::isfinite(kg) || kg <= 0.0f) {
        Log::Warning("Rigidbody on " + gameObject().name + ": mass " + std::to_string(kg) +
                     " is not positive; keeping " + std::to_string(mass) + " kg");
        return;
    }
    mass = kg;
    if (native_) world_->impl().RebuildShape(*this);
}

// Switches between kinematic and dynamic. Without a native body the flag alone is stored;
// otherwise the body leaves the Bullet world, is changed and is added again under its new group.
void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (!native_) return;
    PhysicsWorldImpl& w = world_->impl();
    // Groups are read when a body enters the broadphase: take it out and back.
    w.world.removeRigidBody(&native_->body);
    w.ApplyKinematic(*this);
    if (!kinematic) w.RebuildShape(*this);  // restores mass and inertia
    const int group = kinematic ? kGroupKinematic : kGroupDynamic;
    w.world.addRigidBody(&native_->body, group, MaskOf(group));
    // The gravity setting is marked stale so that it is applied afresh, and a move target left
    // from before the switch is dropped.
    native_->appliedGravity = -1;
    native_->hasMoveTarget = false;
}

Vector3 Rigidbody::velocity() const { return native_ ? FromBt(native_->body.getLinearVelocity()) : pendingVelocity_; }

// Ignored on a kinematic body, even for the pending value. Without a native body the pending value
// is what velocity() returns.
void Rigidbody::SetVelocity(Vector3 v) {
    if (kinematic_) return;
    pendingVelocity_ = v;
    if (!native_) return;
    native_->body.setLinearVelocity(ToBt(v));
    native_->body.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return native_ ? FromBt(native_->body.getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (kinematic_) return;
    pendingAngularVelocity_ = w;
    if (!native_) return;
    native_->body.setAngularVelocity(ToBt(w));
    native_->body.activate(true);
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    if (!native_) return pendingVelocity_;
    const btRigidBody& b = native_->body;
    // Adds the turning part ω × r, with r measured from the centre of mass in world axes. A body
    // spinning at (0, 2, 0) rad/s with no linear velocity moves at (0, 0, -2) m/s at r = (1, 0,
    // 0).
    return FromBt(b.getVelocityInLocalPoint(ToBt(worldPoint) - b.getCenterOfMassPosition()));
}

void Rigidbody::SetCenterOfMass(Vector3 local) {
    centerOfMass_ = local;
    centerOfMassSet_ = true;
    if (native_) world_->impl().RebuildShape(*this);
}

// Clears the flag but leaves centerOfMass_ as it was; without a native body the getter goes on
// returning the old value.
void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
    if (native_) world_->impl().RebuildShape(*this);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (native_) return FromBt(native_->body.getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass_;
}

void Rigidbody::SetConstraints(std::uint32_t flags) {
    constraints_ = flags;
    if (!native_) return;
    // A set bit gives factor 0, which cancels what forces and impulses do along that axis; 1
    // leaves it as it is.
    auto axis = [&](std::uint32_t bit) { return (flags & bit) ? 0.0f : 1.0f; };
    native_->body.setLinearFactor(btVector3(axis(kFreezePositionX), axis(kFreezePositionY), axis(kFreezePositionZ)));
    native_->body.setAngularFactor(btVector3(axis(kFreezeRotationX), axis(kFreezeRotationY), axis(kFreezeRotationZ)));
    // The factors act on later changes, so spin the body already has must be removed here: (1, 2,
    // 3) with Y frozen becomes (1, 0, 3).
    if (flags & kFreezeRotation)
        native_->body.setAngularVelocity(native_->body.getAngularVelocity() * native_->body.getAngularFactor());
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Touches the rotation bits alone, so frozen position axes stay frozen.
    SetConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!native_ || kinematic_) return;
    btRigidBody& b = native_->body;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass, so multiplying first cancels it: 10 m/s² on a 2 kg body is
            // applied as 20 N.
            b.applyCentralForce(f * mass);
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b.applyCentralImpulse(f * mass);
            break;
    }
    b.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!native_ || kinematic_) return;
    btRigidBody& b = native_->body;
    const btVector3 t = ToBt(torque);
    // Mass-independent modes scale by the world inertia tensor.
    auto inertia = [&](const btVector3& v) {
        const btMatrix3x3& inv = b.getInvInertiaTensorWorld();
        // A singular inverse tensor, as when the body cannot turn about some axis, has no inverse;
        // the torque is then zero on all three axes.
        return inv.determinant() != 0 ? inv.inverse() * v : btVector3(0, 0, 0);
    };
    switch (mode) {
        case ForceMode::Force:
            b.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            b.applyTorque(inertia(t));
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // The change is added to the velocity directly, so no inertia is needed. Setting a
            // velocity bypasses the angular factor, which is why it is applied here by hand.
            b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor());
            break;
    }
    b.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode) {
    if (!native_ || kinematic_) return;
    btRigidBody& b = native_->body;
    // Bullet wants the arm from the centre of mass, in world axes. A force off that centre also
    // turns the body.
    const btVector3 rel = ToBt(worldPosition) - b.getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    // The mass-independent modes scale by mass alone, so the spin they cause still depends on the
    // inertia tensor.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= mass;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) b.applyForce(f, rel);
    else b.applyImpulse(f, rel);
    b.activate(true);
}

// A kinematic body gets a target for the next step; any other is moved at once through its
// transform.
void Rigidbody::MovePosition(Vector3 position) {
    if (!native_ || !kinematic_) {
        transform().SetPosition(position);
        return;
    }
    // The first move call starts from the current pose and later ones edit the same target, so
    // MovePosition and MoveRotation can be combined in either order.
    if (!native_->hasMoveTarget) native_->moveTarget = PhysicsWorldImpl::ObjectPose(*this);
    native_->moveTarget.setOrigin(ToBt(position));
    native_->hasMoveTarget = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!native_ || !kinematic_) {
        transform().SetRotation(rotation);
        return;
    }
    if (!native_->hasMoveTarget) native_->moveTarget = PhysicsWorldImpl::ObjectPose(*this);
    native_->moveTarget.setRotation(ToBt(rotation.Normalized()));
    native_->hasMoveTarget = true;
}

void Rigidbody::Sleep() {
    // Bodies carrying a vehicle are left awake.
    if (!native_ || kinematic_ || native_->vehicle) return;
    // Velocities are cleared first, so the body does not resume its old motion when it wakes.
    native_->body.setLinearVelocity(btVector3(0, 0, 0));
    native_->body.setAngularVelocity(btVector3(0, 0, 0));
    native_->body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (native_) native_->body.activate(true);
}

bool Rigidbody::IsSleeping() const { return native_ && native_->body.getActivationState() == ISLAND_SLEEPING; }

}  // namespace bc
