#pragma once
// Ties the Rigidbody on this object to another body (or to the world). A
// joint breaks when the impulse it needs in one fixed step passes
// min(breakForce, breakTorque) × fixedDeltaTime; it then tells the world's
// jointBroken listeners, sends "OnJointBreak" to its object and removes itself.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace bc {

class PhysicsWorld;
class Rigidbody;
struct NativeConstraint;
struct NativeJointFrames;

class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;  // empty: the world
    float breakForce = Mathf::Infinity;  // N
    float breakTorque = Mathf::Infinity;  // N·m
    Vector3 anchor;  // this object's frame, metres
    bool enableCollision = false;  // between the two joined bodies

    bool broken() const { return broken_; }
    // Impulse threshold (N·s) in use for the current fixed step; infinite when unbreakable.
    float breakImpulse(float fixedDeltaTime) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Joint();
    virtual std::unique_ptr<NativeConstraint> Build(const NativeJointFrames& frames) const = 0;
    const NativeConstraint* native() const { return native_.get(); }

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<NativeConstraint> native_;
    bool broken_ = false;
};

}  // namespace bc
