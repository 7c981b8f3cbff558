#pragma once
// The Bullet objects behind our components. Only physics sources include this.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/internal/VehicleRaycaster.h"

namespace bc {

class Collider;
class Rigidbody;
class WheelCollider;

// Broadphase groups: who may even be tested against whom.
enum CollisionGroup : int {
    kGroupDynamic = 1,
    kGroupStatic = 2,
    kGroupKinematic = 4,
    kGroupStaticTrigger = 64,
    kGroupBodyTrigger = 128,
};
int MaskOf(int group);

// Set as each collision object's user pointer. A body's compound carries the
// body (its child index tells the collider); a collider's own object carries
// the collider (and the body it rides with, for triggers on a body).
struct ObjectTag {
    Rigidbody* body = nullptr;
    Collider* collider = nullptr;
};
inline const ObjectTag* TagOf(const btCollisionObject* o) {
    return o ? static_cast<const ObjectTag*>(o->getUserPointer()) : nullptr;
}
// The collider a contact or ray hit refers to, given the compound child index.
Collider* ColliderOf(const btCollisionObject* o, int childIndex);

struct NativeShape {
    // Storage the shape reads from must outlive it: declared first.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::vector<float> heights;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;
    btTransform offset = btTransform::getIdentity();  // in the collider's frame, before the object's scale
    btVector3 scaling{1, 1, 1};  // multiplied by the object's scale
    float volume = 0.0f;  // m³, weights the automatic centre of mass
    bool concave = false;  // triangle mesh / height field: static only
};

// A collider's own collision object: static colliders and triggers.
struct NativeColliderObject {
    btCollisionObject object;
    ObjectTag tag;
    int group = kGroupStatic;
};

struct NativeVehicle {
    explicit NativeVehicle(btDynamicsWorld& world, btRigidBody& chassis) : raycaster(world, chassis) {}
    VehicleRaycaster raycaster;
    btRaycastVehicle::btVehicleTuning tuning;
    std::unique_ptr<btRaycastVehicle> vehicle;
};

struct NativeBody {
    explicit NativeBody(Rigidbody& owner) : body(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &compound)) {
        tag.body = &owner;
        body.setUserPointer(&tag);
    }
    btEmptyShape emptyShape;  // stands in when the body has no collider
    btCompoundShape compound{false, 4};
    btRigidBody body;
    ObjectTag tag;
    std::vector<Collider*> childColliders;  // compound child index -> collider (null for the stand-in)
    btVector3 appliedCom{0, 0, 0};  // centre of mass in the object frame, as Bullet has it
    std::unique_ptr<NativeVehicle> vehicle;
    bool vehicleDirty = false;
    bool hasMoveTarget = false;  // kinematic MovePosition/MoveRotation pending
    btTransform moveTarget = btTransform::getIdentity();  // object pose
    btVector3 stepStartLinear{0, 0, 0};  // velocities before the step, for impact speeds
    btVector3 stepStartAngular{0, 0, 0};
    float appliedDrag = -1.0f;
    float appliedAngularDrag = -1.0f;
    int appliedGravity = -1;
    int depth = 0;  // ancestors in the hierarchy: parents write poses first
};

struct NativeConstraint {
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;  // null: the world
};

// Where a joint sits in each body's centre-of-mass frame.
struct NativeJointFrames {
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;  // null: the world (frameB is then a world pose)
    btTransform frameA;
    btTransform frameB;
    btVector3 axisA;
    btVector3 axisB;
};

}  // namespace bc
