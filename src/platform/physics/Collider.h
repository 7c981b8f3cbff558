#pragma once
// Base of every collision shape on a scene object. Colliders on a rigid
// body's object or below it (with no other body in between) form that body's
// shape; the others are static. A trigger reports overlaps and never pushes.
#include <memory>

#include "platform/core/Component.h"

namespace bc {

class PhysicsWorld;
class Rigidbody;
struct NativeShape;
struct NativeColliderObject;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;  // read when enabled; call Refresh() after changing it

    // The body this collider moves with (nearest enabled one above), or null.
    Rigidbody* attachedRigidbody() const { return body_; }
    // Rebuilds the shape after size, centre, trigger or scale changes.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // The Bullet shape for the current fields; null (after a log line) when
    // they make no shape.
    virtual std::unique_ptr<NativeShape> BuildShape() const = 0;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    friend class Rigidbody;
    friend class ContactTracker;

    PhysicsWorld* world_ = nullptr;  // set while registered
    Rigidbody* body_ = nullptr;
    bool triggerApplied_ = false;  // isTrigger as registered
    std::unique_ptr<NativeShape> shape_;
    std::unique_ptr<NativeColliderObject> object_;  // own collision object (static or trigger)
};

}  // namespace bc
