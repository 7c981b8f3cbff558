#pragma once
// A raycast wheel on its own object below a vehicle's Rigidbody. The wheel's
// fully compressed centre is the object's position + center; the suspension
// travels down the object's -up. The wheel keeps its own spin (motor, brake
// and ground), so rpm and the visual pose stay right in the air too.
#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/JointSpring.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelHit.h"

namespace bc {

class Collider;
class PhysicsWorld;
class Rigidbody;

class WheelCollider : public Component {
public:
    ~WheelCollider() override;

    // Read every fixed step:
    float radius = 0.35f;  // metres
    float suspensionDistance = 0.3f;  // metres of travel
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
    float mass = 20.0f;  // kg, for the wheel's spin inertia
    float motorTorque = 0.0f;  // N·m, positive drives forward
    float brakeTorque = 0.0f;  // N·m, >= 0
    float steerAngle = 0.0f;  // degrees about the vehicle's up, positive steers right
    // Read when the vehicle is built; call Refresh() after changing it.
    Vector3 center;

    void SetRadius(float metres) { radius = metres; }
    void Refresh();

    float rpm() const;  // signed, positive rolling forward
    bool isGrounded() const { return grounded_; }
    bool GetGroundHit(WheelHit& hit) const;  // false in the air
    // Wheel centre and orientation with suspension travel, steering and spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const { return body_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    friend class Rigidbody;
    friend struct WheelDrive;

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    // Simulation state, updated after each step.
    float angularVelocity_ = 0.0f;  // rad/s about the axle
    float slipSpin_ = 0.0f;  // rad/s beyond rolling speed while the tyre slips
    float spinDegrees_ = 0.0f;
    float groundSpeed_ = 0.0f;  // m/s along the rolling direction
    float suspensionLength_ = 0.0f;  // metres from the compressed position
    float suspensionForce_ = 0.0f;  // N
    float skid_ = 1.0f;
    float holdImpulse_ = 0.0f;  // N·s the brake/tyre can hold this step; 0 while driving
    bool grounded_ = false;
    WheelHit hit_;
};

}  // namespace bc
