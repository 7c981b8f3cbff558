#pragma once
// Base of every collision shape on a scene object. Colliders on a rigid
// body's object or below it (with no other body in between) form that body's
// shape; the others are static. A trigger reports overlaps and never pushes.
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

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
    // Whether the shape from the last time it was enabled is still in use
    // (switched off and on with nothing changed, it is not built again).
    bool hasShape() const { return shape_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();
    // The Bullet shape for the current fields; null (after a log line) when
    // they make no shape.
    virtual std::unique_ptr<NativeShape> BuildShape() const = 0;
    // Whether the fields BuildShape reads differ from those it last read; a
    // type that does not tell is built again each time it is enabled.
    virtual bool ShapeFieldsChanged() const { return true; }

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    friend class Rigidbody;
    friend class ContactTracker;

    PhysicsWorld* world_ = nullptr;  // set while registered
    Rigidbody* body_ = nullptr;
    void EnsureShape();

    bool triggerApplied_ = false;  // isTrigger as registered
    std::unique_ptr<NativeShape> shape_;
    Vector3 shapeScale_;  // the object's scale when shape_ was built
    std::unique_ptr<NativeColliderObject> object_;  // own collision object (static or trigger)
    // The collision object of the last time it was placed, kept for the next:
    // a gate switched on mid-drive takes no memory.
    std::unique_ptr<NativeColliderObject> spareObject_;
};

}  // namespace bc
