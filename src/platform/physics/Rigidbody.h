#pragma once
// A simulated body. Its pose is written to the object's transform after each
// fixed step, and taken from the transform when game code moved it. Its
// shape is made of the colliders on its object and below.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

namespace bc {

class Collider;
class Joint;
class PhysicsWorld;
class WheelCollider;
struct NativeBody;

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;  // kg; read when enabled, SetMass afterwards
    float drag = 0.0f;  // linear damping, 1/s
    float angularDrag = 0.05f;  // angular damping, 1/s
    bool useGravity = true;

    void SetMass(float kg);

    bool isKinematic() const { return kinematic_; }
    // A kinematic body stops at once, ignores gravity and impacts, and follows
    // its transform; switching back makes it fall from where it is, at rest.
    void SetKinematic(bool kinematic);

    Vector3 velocity() const;  // m/s, world
    void SetVelocity(Vector3 metresPerSecond);
    Vector3 angularVelocity() const;  // rad/s, world
    void SetAngularVelocity(Vector3 radiansPerSecond);
    // Velocity of the body at a world point (m/s).
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // In the object's frame. Until set, it is the volume-weighted centre of the colliders.
    Vector3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 local);
    void ResetCenterOfMass();  // back to the colliders' centre
    Vector3 worldCenterOfMass() const;

    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t flags);  // RigidbodyConstraints bits
    void SetFreezeRotation(bool freeze);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPosition, ForceMode mode = ForceMode::Force);

    // Kinematic bodies: move there over the next step, pushing what is in the way.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    friend class Collider;
    friend class WheelCollider;
    friend class Joint;
    friend class ContactTracker;

    PhysicsWorld* world_ = nullptr;  // set while registered
    std::unique_ptr<NativeBody> native_;
    std::vector<Collider*> colliders_;  // solid colliders forming the shape
    std::vector<Collider*> triggers_;  // trigger colliders riding along
    std::vector<WheelCollider*> wheels_;
    Vector3 centerOfMass_;
    bool centerOfMassSet_ = false;
    bool kinematic_ = false;
    bool disabling_ = false;
    std::uint32_t constraints_ = kConstraintsNone;
    Vector3 pendingVelocity_;
    Vector3 pendingAngularVelocity_;
};

}  // namespace bc
