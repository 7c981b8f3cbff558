#pragma once
// The Bullet world of one scene and the bookkeeping between it and our
// components. Components register in OnEnable and leave in OnDisable.
#include <btBulletDynamicsCommon.h>

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/internal/BulletMemory.h"
#include "platform/physics/internal/ContactTracker.h"
#include "platform/physics/internal/NativeTypes.h"

namespace bc {

class Collider;
class Component;
class Joint;
class PhysicsWorld;
class Rigidbody;
class Transform;
class WheelCollider;

// Group and mask test, plus: nothing on one body collides with that body.
struct GroupFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// The dispatcher with room for the list of touching pairs made up front:
// grown in Bullet's own steps it would take the heap mid-drive each time a
// course first holds more contacts than ever before.
struct ReservedDispatcher : btCollisionDispatcher {
    ReservedDispatcher(btCollisionConfiguration* config, int manifolds) : btCollisionDispatcher(config) {
        m_manifoldsPtr.reserve(manifolds);
    }
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(PhysicsWorld& owner);
    ~PhysicsWorldImpl();
    PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
    PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;

    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    // Rebuilds the compound, centre of mass and inertia; keeps the object's pose.
    void RebuildShape(Rigidbody& rb);
    void ApplyKinematic(Rigidbody& rb);
    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddWheel(WheelCollider& w);
    void RemoveWheel(WheelCollider& w);
    void AddJoint(Joint& j);
    void RemoveJoint(Joint& j);

    void Step(float dt);

    // Bullet keeps touching pairs and their contact algorithms in pools made
    // with the world (beyond them it falls back to the heap). Its default of
    // 4,096 of each is several megabytes, written through when each scene
    // loads; a course has a few hundred pairs at most.
    static btDefaultCollisionConstructionInfo PoolSizes();
    static constexpr int kReservedManifolds = 1024;  // as many as the pool holds
    static constexpr int kReservedPairs = 4096;  // overlapping pairs: a course has a few hundred
    // Free memory of each small block size kept ready once a scene is built
    // (about half a megabyte in all): more than a drive through a course
    // takes on top of what its load left.
    static constexpr std::size_t kReservedBytesPerSize = 16 * 1024;

    // The nearest enabled body at or above the component's object.
    static Rigidbody* FindOwnerBody(const Component& c);
    static btTransform ObjectPose(const Component& c);
    static btTransform ColliderPose(const Collider& c);
    static Collider* ChildCollider(const Rigidbody& rb, int childIndex);

    PhysicsWorld& owner;
    bool memoryReady = BulletMemory::Installed();  // before anything of Bullet's below
    btDefaultCollisionConfiguration config{PoolSizes()};
    ReservedDispatcher dispatcher{&config, kReservedManifolds};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    GroupFilter filter;
    ContactTracker contacts;
    float fixedDt = 0.02f;
    bool memoryReserved = false;  // the free lists topped up at the first step

    std::vector<Rigidbody*> bodies;  // parents before children
    std::vector<Collider*> colliders;  // every registered collider
    // Scenery with its transform at hand: every step looks at each one's
    // change flag, and nothing else of it.
    struct StaticCollider {
        Collider* collider;
        Transform* transform;
    };
    std::vector<StaticCollider> staticColliders;
    std::vector<Transform*> movedStatics;  // this step's, to clear their flags
    std::vector<Collider*> bodyTriggers;
    std::vector<WheelCollider*> wheels;
    std::vector<Joint*> joints;
    std::vector<Ref<Joint>> brokenJoints;

private:
    void Place(Collider& c);
    void Unplace(Collider& c);
    void PlaceWheel(WheelCollider& w);
    void Claim(Rigidbody& rb);
    void BuildVehicle(Rigidbody& rb);
    void DropVehicle(Rigidbody& rb);
    void TryBuildJoint(Joint& j);
    void DropJoint(Joint& j);
    void DropJointsOf(const btRigidBody& body);
    void SyncBeforeStep(float dt);
    void WriteAfterStep(float dt);
    void CheckBrokenJoints();
};

}  // namespace bc
