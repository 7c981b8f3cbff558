#include "platform/physics/internal/WheelDrive.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/NativeTypes.h"

namespace bc {

float WheelDrive::RestLength(const WheelCollider& w) {
    // Bullet's spring is at rest at its rest length and its ray reaches no
    // further, so the wheel travels between compressed and the target.
    const float travel = std::max(w.suspensionDistance, 0.0f);
    return std::max(travel * (1.0f - Mathf::Clamp01(w.suspensionSpring.targetPosition)), 0.005f);
}

void WheelDrive::BeforeStep(WheelCollider& w, btRaycastVehicle& vehicle, int index, float dt, float chassisMass) {
    btWheelInfo& info = vehicle.getWheelInfo(index);
    const float r = std::max(w.radius, 0.01f);
    const float rest = RestLength(w);
    info.m_wheelsRadius = r;
    info.m_suspensionRestLength1 = rest;
    info.m_maxSuspensionTravelCm = rest * 100.0f;
    // Bullet's spring and damper are per kilogram of chassis.
    const float perKg = 1.0f / std::max(chassisMass, 0.001f);
    info.m_suspensionStiffness = std::max(w.suspensionSpring.spring, 0.0f) * perKg;
    info.m_wheelsDampingCompression = std::max(w.suspensionSpring.damper, 0.0f) * perKg;
    info.m_wheelsDampingRelaxation = info.m_wheelsDampingCompression;
    info.m_maxSuspensionForce =
        std::max(w.suspensionSpring.spring, 0.0f) * std::max(w.suspensionDistance, 0.01f) * 4.0f +
        chassisMass * 9.81f * 2.0f;
    info.m_frictionSlip = std::max(w.sidewaysFriction.extremumValue * w.sidewaysFriction.stiffness, 0.0f);
    info.m_rollInfluence = 0.1f;
    vehicle.setSteeringValue(w.steerAngle * Mathf::Deg2Rad, index);

    const float motor = std::isfinite(w.motorTorque) ? w.motorTorque : 0.0f;
    const float brake = std::isfinite(w.brakeTorque) ? std::max(w.brakeTorque, 0.0f) : 0.0f;
    const float load = std::max(w.suspensionForce_, 0.0f);
    float engineForce = 0.0f;
    float brakeImpulse = kRollingResistance * load * dt;
    // A brake holds against the wheel's roll, not against the motor: on a
    // wheel rolling against its drive (reversing while still going forward)
    // motor and brake both slow it, and Bullet's brake impulse stops the
    // roll without overshooting into the other direction.
    const bool againstTheRoll = motor * w.groundSpeed_ < 0.0f && std::fabs(w.groundSpeed_) > kHoldSpeed;
    if (againstTheRoll) {
        brakeImpulse = std::max(brakeImpulse, (std::fabs(motor) + brake) / r * dt);
    } else if (std::fabs(motor) > brake) {
        // Bullet ignores the brake while an engine force is set: pass the net drive.
        engineForce = Mathf::Sign(motor) * (std::fabs(motor) - brake) / r;
    } else {
        // The brake wins: the wheel holds against what is left of the brake.
        brakeImpulse = std::max(brakeImpulse, (brake - std::fabs(motor)) / r * dt);
        if (brake > 0.0f || std::fabs(motor) > 0.0f) brakeImpulse = std::max(brakeImpulse, brake * 0.5f / r * dt);
        if (std::fabs(motor) < 1e-3f && std::fabs(w.groundSpeed_) < kHoldSpeed)
            brakeImpulse = std::max(brakeImpulse, kHoldFraction * load * dt);
    }
    w.holdImpulse_ = engineForce == 0.0f ? brakeImpulse : 0.0f;
    vehicle.applyEngineForce(engineForce, index);
    vehicle.setBrake(brakeImpulse, index);
}

void WheelDrive::HoldAgainstSlope(const std::vector<WheelCollider*>& wheels, int count, btRigidBody& body, float mass,
                                  float dt) {
    btVector3 normal(0, 0, 0);
    float brakeHold = 0.0f;  // N
    float tyreHold = 0.0f;  // N
    for (int i = 0; i < count; ++i) {
        const WheelCollider& w = *wheels[static_cast<std::size_t>(i)];
        if (!w.grounded_) continue;
        if (w.holdImpulse_ <= 0.0f) return;  // a driven wheel: the car is meant to move
        normal += ToBt(w.hit_.normal);
        brakeHold += w.holdImpulse_ / dt;
        tyreHold +=
            w.suspensionForce_ * std::max(w.sidewaysFriction.extremumValue * w.sidewaysFriction.stiffness, 0.0f);
    }
    if (normal.fuzzyZero()) return;
    normal.normalize();
    const btVector3 v = body.getLinearVelocity();
    if ((v - normal * v.dot(normal)).length() > kHoldSpeed) return;
    const btVector3 g = body.getGravity();
    const btVector3 along = g - normal * g.dot(normal);
    btVector3 fwd = body.getWorldTransform().getBasis().getColumn(2);
    fwd -= normal * fwd.dot(normal);
    if (fwd.fuzzyZero()) return;
    fwd.normalize();
    const btVector3 side = normal.cross(fwd);
    const float pullForward = mass * static_cast<float>(along.dot(fwd));
    const float pullSide = mass * static_cast<float>(along.dot(side));
    if (std::fabs(pullForward) > brakeHold || std::fabs(pullSide) > tyreHold) return;  // it slides: let it
    body.applyCentralForce(-(fwd * pullForward + side * pullSide));
}

void WheelDrive::AfterStep(WheelCollider& w, btRaycastVehicle& vehicle, int index, float dt,
                           const btCollisionObject* ground) {
    const btWheelInfo& info = vehicle.getWheelInfo(index);
    const btRigidBody& body = *vehicle.getRigidBody();
    const float r = std::max(w.radius, 0.01f);
    const float inertia = std::max(0.5f * std::max(w.mass, 0.1f) * r * r, 0.01f);
    const float motor = std::isfinite(w.motorTorque) ? w.motorTorque : 0.0f;
    const float brake = std::isfinite(w.brakeTorque) ? std::max(w.brakeTorque, 0.0f) : 0.0f;

    w.grounded_ = info.m_raycastInfo.m_isInContact;
    w.suspensionLength_ = static_cast<float>(info.m_raycastInfo.m_suspensionLength);
    w.suspensionForce_ = w.grounded_ ? static_cast<float>(info.m_wheelsSuspensionForce) : 0.0f;
    w.skid_ = static_cast<float>(info.m_skidInfo);

    if (w.grounded_) {
        const btVector3 n = info.m_raycastInfo.m_contactNormalWS;
        const btVector3& p = info.m_raycastInfo.m_contactPointWS;
        // Rolling direction: up × axle, steered (the wheel's own basis also carries Bullet's spin).
        const btVector3 up = -info.m_raycastInfo.m_wheelDirectionWS;
        btVector3 fwd = quatRotate(btQuaternion(up, info.m_steering), up.cross(info.m_raycastInfo.m_wheelAxleWS));
        fwd -= n * fwd.dot(n);
        fwd = fwd.fuzzyZero() ? btVector3(0, 0, 0) : fwd.normalized();
        const btVector3 v = body.getVelocityInLocalPoint(p - body.getCenterOfMassPosition());
        w.groundSpeed_ = static_cast<float>(fwd.dot(v));
        const float rolling = w.groundSpeed_ / r;
        const bool sliding = w.skid_ < 0.99f;
        if (sliding && brake > 0.0f && brake >= std::fabs(motor)) {
            w.slipSpin_ = -rolling;  // locked: no spin at all
        } else if (sliding && std::fabs(motor) > brake) {
            const float excess = Mathf::Sign(motor) * (std::fabs(motor) - brake) * (1.0f - w.skid_);
            w.slipSpin_ = Mathf::Clamp(w.slipSpin_ + excess / inertia * dt, -kMaxSpin, kMaxSpin);
        } else {
            w.slipSpin_ *= 0.5f;  // the tyre grips again: spin falls back to rolling
        }
        w.angularVelocity_ = Mathf::Clamp(rolling + w.slipSpin_, -kMaxSpin, kMaxSpin);

        w.hit_.point = FromBt(p);
        w.hit_.normal = FromBt(n);
        w.hit_.forwardDir = FromBt(fwd);
        w.hit_.sidewaysDir = FromBt(n.cross(fwd));
        w.hit_.force = w.suspensionForce_;
        w.hit_.forwardSlip = (w.angularVelocity_ * r - w.groundSpeed_) / std::max(std::fabs(w.groundSpeed_), 1.0f);
        w.hit_.sidewaysSlip = 1.0f - w.skid_;
        w.hit_.collider = ColliderOf(ground, -1);
    } else {
        w.slipSpin_ = 0.0f;
        w.groundSpeed_ = 0.0f;
        float omega = w.angularVelocity_ + motor / inertia * dt;
        omega = Mathf::MoveTowards(omega, 0.0f, brake / inertia * dt);
        omega *= std::exp(-0.5f * dt);  // bearing drag: about 1 % per step at 50 Hz
        w.angularVelocity_ = Mathf::Clamp(omega, -kMaxSpin, kMaxSpin);
        w.hit_ = WheelHit{};
    }
    w.spinDegrees_ = Mathf::Repeat(w.spinDegrees_ + w.angularVelocity_ * dt * Mathf::Rad2Deg, 360.0f);
}

}  // namespace bc
