/*
 * Keeps the Bullet world in step with the scene's bodies, colliders, wheels and joints. Enabled
 * components are listed here and given native objects; a collider becomes either a child of its
 * body's compound or an object of its own. Step copies game-side changes into Bullet, simulates,
 * writes poses back, and only then reports broken joints and contacts, so callbacks see the new
 * poses. A rebuilt shape can shift the centre of mass that wheels and joints are measured from, so
 * the vehicle is marked dirty and the joints are dropped, to be built again before the next
 * simulation.
 */
#include "platform/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/WheelDrive.h"

namespace bc {

// A pair is tested only if each side's mask holds the other's group, so the entries must agree
// both ways. Static and kinematic leave each other and their own kind out, as neither can be
// pushed, while both still meet triggers on bodies.
int MaskOf(int group) {
    switch (group) {
        case kGroupDynamic:
            return -1;
        case kGroupStatic:
            return kGroupDynamic | kGroupBodyTrigger;
        case kGroupKinematic:
            return kGroupDynamic | kGroupStaticTrigger | kGroupBodyTrigger;
        case kGroupStaticTrigger:
            return kGroupDynamic | kGroupKinematic | kGroupBodyTrigger;
        case kGroupBodyTrigger:
            return kGroupDynamic | kGroupStatic | kGroupKinematic | kGroupStaticTrigger | kGroupBodyTrigger;
        default:
            return -1;
    }
}

Collider* ColliderOf(const btCollisionObject* o, int childIndex) {
    const ObjectTag* tag = TagOf(o);
    if (!tag) return nullptr;
    if (tag->collider) return tag->collider;
    return tag->body ? PhysicsWorldImpl::ChildCollider(*tag->body, childIndex) : nullptr;
}

Collider* PhysicsWorldImpl::ChildCollider(const Rigidbody& rb, int childIndex) {
    if (!rb.native_) return nullptr;
    const auto& children = rb.native_->childColliders;
    if (childIndex < 0 || static_cast<std::size_t>(childIndex) >= children.size())
        return children.empty() ? nullptr : children.front();
    return children[static_cast<std::size_t>(childIndex)];
}

bool GroupFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    const ObjectTag* t0 = TagOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const ObjectTag* t1 = TagOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    // Parts of one body never meet, so a trigger riding on a body does not report that body's own
    // colliders.
    return !(t0 && t1 && t0->body && t0->body == t1->body);
}

namespace {
int DepthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

btVector3 AbsScale(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

// Moves a pose by an offset given in its own frame. Transforms hold the object's origin and Bullet
// the centre of mass, so +com leads to Bullet and -com leads back: with com (0, -0.5, 0) and no
// rotation, an object at y = 1.5 is a body at y = 1.
btTransform ShiftedBy(const btTransform& t, const btVector3& local) {
    return btTransform(t.getBasis(), t.getOrigin() + t.getBasis() * local);
}
}  // namespace

btDefaultCollisionConstructionInfo PhysicsWorldImpl::PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

namespace {
// Bullet grows its list of overlapping pairs (and the hash over it) by
// doubling, on the heap, the first time a course holds more pairs than ever
// before: mid-drive. Adding and removing that many pairs between stand-in
// proxies, before any filter is set, leaves the room behind.
void ReservePairs(btOverlappingPairCache& cache, btDispatcher& dispatcher, int pairs) {
    std::vector<btBroadphaseProxy> proxies;
    // n proxies make n * (n - 1) / 2 pairs: for 10 pairs the loop stops at 5 proxies.
    while (static_cast<int>(proxies.size() * (proxies.size() - 1) / 2) < pairs) {
        proxies.emplace_back();
        proxies.back().m_uniqueId = static_cast<int>(proxies.size());
        proxies.back().m_collisionFilterGroup = proxies.back().m_collisionFilterMask = -1;
    }
    // The vector has stopped growing, so the proxy addresses handed to the cache hold until the
    // pairs are removed again.
    for (std::size_t i = 0; i < proxies.size(); ++i)
        for (std::size_t j = i + 1; j < proxies.size(); ++j) cache.addOverlappingPair(&proxies[i], &proxies[j]);
    for (std::size_t i = 0; i < proxies.size(); ++i)
        for (std::size_t j = i + 1; j < proxies.size(); ++j)
            cache.removeOverlappingPair(&proxies[i], &proxies[j], &dispatcher);
}
}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl(PhysicsWorld& o) : owner(o) {
    ReservePairs(*world.getPairCache(), dispatcher, kReservedPairs);
    world.setGravity(btVector3(0, -9.81f, 0));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bounds are refreshed for bodies that move on their own; scenery and
    // sleeping bodies keep theirs, and whatever game code places refreshes
    // its own in SyncBeforeStep (or wakes up, which does the same).
    world.setForceUpdateAllAabbs(false);
    bodies.reserve(64);
    colliders.reserve(256);
    staticColliders.reserve(256);
    movedStatics.reserve(256);
    bodyTriggers.reserve(16);
    wheels.reserve(16);
    joints.reserve(16);
    brokenJoints.reserve(16);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // The scene frees its objects before its systems, so this finds nothing in
    // a normal teardown; objects that outlive the world (moved to another
    // scene) are cut loose here instead of pointing at freed Bullet memory.
    for (Joint* j : joints) {
        // Constraints point at the bodies, so they go before them.
        DropJoint(*j);
        j->world_ = nullptr;
    }
    for (Rigidbody* rb : bodies) {
        DropVehicle(*rb);
        world.removeRigidBody(&rb->native_->body);
    }
    for (Collider* c : colliders) {
        if (c->object_) world.removeCollisionObject(&c->object_->object);
        c->object_.reset();
        if (c->body_) {
            std::erase(c->body_->colliders_, c);
            std::erase(c->body_->triggers_, c);
        }
        c->body_ = nullptr;
        c->world_ = nullptr;
    }
    for (WheelCollider* w : wheels) {
        if (w->body_) std::erase(w->body_->wheels_, w);
        w->body_ = nullptr;
        w->world_ = nullptr;
    }
    for (Rigidbody* rb : bodies) {
        rb->native_.reset();
        rb->world_ = nullptr;
    }
}

// Finds the nearest enabled body on the object itself or above it. A body being disabled or
// destroyed is passed over, so that riders placed again can find the next one up.
Rigidbody* PhysicsWorldImpl::FindOwnerBody(const Component& c) {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        for (const auto& comp : o->components()) {
            auto* rb = dynamic_cast<Rigidbody*>(comp.get());
            if (rb && !rb->isDestroying() && !rb->disabling_ && rb->isActiveAndEnabled()) return rb;
        }
    }
    return nullptr;
}

btTransform PhysicsWorldImpl::ObjectPose(const Component& c) {
    const Transform& t = c.transform();
    return ToBt(t.position(), t.rotation());
}

btTransform PhysicsWorldImpl::ColliderPose(const Collider& c) {
    const btTransform pose = ObjectPose(c);
    if (!c.shape_) return pose;
    const btTransform& off = c.shape_->offset;
    // The offset is in the collider's unscaled frame, so the object's scale is applied here: an
    // offset of 1 m at scale 2 lands 2 m away.
    const btVector3 scaled = off.getOrigin() * AbsScale(c.transform());
    return pose * btTransform(off.getBasis(), scaled);
}

// ---- bodies -------------------------------------------------------------

void PhysicsWorldImpl::AddBody(Rigidbody& rb) {
    if (rb.native_) return;
    // NaN would pass the <= 0 test, so isfinite is asked as well.
    if (!std::isfinite(rb.mass) || rb.mass <= 0.0f) {
        Log::Warning("Rigidbody on " + rb.gameObject().name + " has mass " + std::to_string(rb.mass) + "; using 1 kg");
        rb.mass = 1.0f;
    }
    Claim(rb);  // colliders listed before the body exists: built once below
    rb.world_ = &owner;
    rb.native_ = std::make_unique<NativeBody>(rb);
    NativeBody& n = *rb.native_;
    n.depth = DepthOf(rb.gameObject());
    n.body.setWorldTransform(ObjectPose(rb));
    RebuildShape(rb);
    n.body.setInterpolationWorldTransform(n.body.getWorldTransform());
    n.body.setLinearVelocity(ToBt(rb.pendingVelocity_));
    n.body.setAngularVelocity(ToBt(rb.pendingAngularVelocity_));
    n.body.setFriction(0.6f);
    rb.SetConstraints(rb.constraints_);
    ApplyKinematic(rb);
    const int group = rb.kinematic_ ? kGroupKinematic : kGroupDynamic;
    world.addRigidBody(&n.body, group, MaskOf(group));
    // Otherwise the first step would take this placement for a teleport.
    rb.transform().ClearChanged();
    // bodies is sorted by depth, so a parent's pose is written before that of a body below it. A
    // new body goes behind its equals: depth 1 added to 0, 1, 2 lands at index 2.
    const auto at = std::upper_bound(bodies.begin(), bodies.end(), n.depth,
                                     [](int d, const Rigidbody* b) { return d < b->native_->depth; });
    bodies.insert(at, &rb);
    n.vehicleDirty = !rb.wheels_.empty();
}

// Takes over colliders and wheels that sit below this body but were placed as scenery or with a
// body farther up. Each must be in the world already and have rb as its nearest body, so those
// under a nested body stay where they are. Contact pairs are left alone: a change of owner queues
// no exit by itself.
void PhysicsWorldImpl::Claim(Rigidbody& rb) {
    std::vector<Collider*> found;
    rb.gameObject().GetComponentsInChildren<Collider>(found);
    for (Collider* c : found) {
        if (!c->world_ || c->body_ == &rb || FindOwnerBody(*c) != &rb) continue;
        Unplace(*c);
        Place(*c);
    }
    std::vector<WheelCollider*> wheelsFound;
    rb.gameObject().GetComponentsInChildren<WheelCollider>(wheelsFound);
    for (WheelCollider* w : wheelsFound) {
        if (!w->world_ || w->body_ == &rb || FindOwnerBody(*w) != &rb) continue;
        // PlaceWheel only marks the new body, so the old one is told here that its vehicle must be
        // rebuilt.
        if (w->body_) std::erase(w->body_->wheels_, w);
        if (w->body_ && w->body_->native_) w->body_->native_->vehicleDirty = true;
        w->body_ = nullptr;
        PlaceWheel(*w);
    }
}

// Takes the body out of Bullet, then finds new places for its colliders and wheels. Joints and the
// vehicle refer to the native body and go first; the joints stay listed and are tried again each
// step.
void PhysicsWorldImpl::RemoveBody(Rigidbody& rb) {
    if (!rb.native_) return;
    NativeBody& n = *rb.native_;
    rb.pendingVelocity_ = FromBt(n.body.getLinearVelocity());
    rb.pendingAngularVelocity_ = FromBt(n.body.getAngularVelocity());
    DropJointsOf(n.body);
    DropVehicle(rb);
    world.removeRigidBody(&n.body);
    std::erase(bodies, &rb);
    // Cleared before the riders are unplaced, so Unplace does not rebuild this body's shape for
    // each of them.
    rb.native_.reset();
    rb.world_ = nullptr;
    // What rode with the body moves on to the next body up, or stays as scenery.
    std::vector<Collider*> riders;
    riders.swap(rb.colliders_);
    riders.insert(riders.end(), rb.triggers_.begin(), rb.triggers_.end());
    for (Collider* c : riders) {
        Unplace(*c);
        if (c->isActiveAndEnabled() && !c->isDestroying()) Place(*c);
    }
    std::vector<WheelCollider*> carried;
    carried.swap(rb.wheels_);
    for (WheelCollider* w : carried) {
        w->body_ = nullptr;
        w->grounded_ = false;
        if (w->isActiveAndEnabled() && !w->isDestroying()) PlaceWheel(*w);
    }
}

// Rebuilds the compound from the body's colliders around the centre of mass, without moving the
// object. childColliders gets one entry per compound child in the same order, since ColliderOf
// looks colliders up by child index.
void PhysicsWorldImpl::RebuildShape(Rigidbody& rb) {
    NativeBody& n = *rb.native_;
    const bool inWorld = n.body.isInWorld();
    // The object's pose as the simulation has it now; kept across the change.
    const btTransform objectPose = inWorld ? ShiftedBy(n.body.getWorldTransform(), -n.appliedCom) : ObjectPose(rb);
    const btVector3 oldComWorld = n.body.getCenterOfMassPosition();

    while (n.compound.getNumChildShapes() > 0) n.compound.removeChildShapeByIndex(n.compound.getNumChildShapes() - 1);
    n.childColliders.clear();

    // Collider poses relative to the body's object (rotation and position, no scale).
    const btTransform toObject = ObjectPose(rb).inverse();
    btVector3 weighted(0, 0, 0);
    btScalar volume = 0;
    for (const Collider* c : rb.colliders_) {
        if (!c->shape_) continue;
        const btTransform rel = toObject * ColliderPose(*c);
        // The floor lets a collider without volume still take part in the average.
        const btScalar v = std::max(c->shape_->volume, 1e-6f);
        weighted += rel.getOrigin() * v;
        volume += v;
    }
    btVector3 com = ToBt(rb.centerOfMass_);
    if (!rb.centerOfMassSet_) {
        // Mean of the collider origins weighted by volume: 1 m³ at x = 0 and 3 m³ at x = 4 give x
        // = 3.
        com = volume > 0 ? weighted / volume : btVector3(0, 0, 0);
        rb.centerOfMass_ = FromBt(com);
    }
    for (Collider* c : rb.colliders_) {
        if (!c->shape_) continue;
        btTransform rel = toObject * ColliderPose(*c);
        // Bullet turns a body about the compound's origin, so the children are laid out around the
        // centre of mass.
        rel.setOrigin(rel.getOrigin() - com);
        n.compound.addChildShape(rel, c->shape_->shape.get());
        n.childColliders.push_back(c);
    }
    // A body without shapes still gets one child, so that index 0 exists; its null entry means no
    // collider.
    if (n.childColliders.empty()) {
        n.compound.addChildShape(btTransform(btQuaternion::getIdentity(), -com), &n.emptyShape);
        n.childColliders.push_back(nullptr);
    }

    btVector3 inertia(0, 0, 0);
    if (volume > 0) {
        n.compound.calculateLocalInertia(rb.mass, inertia);
    } else {
        // Without volume there is nothing to derive inertia from, and Bullet does not turn a body
        // of zero inertia. A 10 kg body gets 1 on each axis.
        inertia.setValue(rb.mass * 0.1f, rb.mass * 0.1f, rb.mass * 0.1f);
    }
    n.body.setMassProps(rb.kinematic_ ? 0.0f : rb.mass, rb.kinematic_ ? btVector3(0, 0, 0) : inertia);
    n.body.updateInertiaTensor();

    const btTransform bodyPose = ShiftedBy(objectPose, com);
    if (inWorld) {
        // The point that is now the centre of mass moved with the old one.
        const btVector3 shift = bodyPose.getOrigin() - oldComWorld;
        // Same spin, new reference point: v + ω × shift. At 2 rad/s about y, a centre moved 1 m
        // along x gains -2 m/s on z.
        n.body.setLinearVelocity(n.body.getLinearVelocity() + n.body.getAngularVelocity().cross(shift));
    }
    n.body.setWorldTransform(bodyPose);
    n.body.setInterpolationWorldTransform(bodyPose);
    n.appliedCom = com;
    if (inWorld) {
        world.updateSingleAabb(&n.body);
        // Cached per-child contacts refer to the old children.
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(n.body.getBroadphaseHandle(), &dispatcher);
        if (!rb.kinematic_) n.body.activate(true);
    }
    // Wheel connection points are measured from the centre of mass. A vehicle whose last wheel has
    // gone is marked too, so that BuildVehicle drops it.
    n.vehicleDirty = !rb.wheels_.empty() || n.vehicle;
    DropJointsOf(n.body);  // rebuilt before the next step in the new frame
}

void PhysicsWorldImpl::ApplyKinematic(Rigidbody& rb) {
    NativeBody& n = *rb.native_;
    btRigidBody& b = n.body;
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.clearForces();
    b.setInterpolationWorldTransform(b.getWorldTransform());
    b.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    b.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    if (rb.kinematic_) {
        b.setMassProps(0.0f, btVector3(0, 0, 0));
        // Bullet skips sleeping bodies when it derives kinematic velocities, so this one is kept
        // awake.
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because setActivationState cannot leave DISABLE_DEACTIVATION once it is set.
        // Bodies with wheels stay awake; others may sleep.
        b.forceActivationState(n.vehicle || !rb.wheels_.empty() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        b.activate(true);
    }
    b.updateInertiaTensor();
}

// ---- colliders ----------------------------------------------------------

void PhysicsWorldImpl::AddCollider(Collider& c) {
    if (c.world_) return;
    c.world_ = &owner;
    colliders.push_back(&c);
    Place(c);
}

void PhysicsWorldImpl::RemoveCollider(Collider& c) {
    if (!c.world_) return;
    Unplace(c);
    std::erase(colliders, &c);
    c.world_ = nullptr;
    // Unplace alone keeps the contact pairs; leaving the world ends them and queues their exits.
    contacts.Forget(c);
}

// Gives a collider its place in Bullet. A solid one under a body becomes a compound child and has
// no object of its own; scenery and triggers get their own object, and a trigger under a body
// follows it from step to step. Unplace tells the two cases apart by whether object_ is set.
void PhysicsWorldImpl::Place(Collider& c) {
    if (!c.shape_) return;  // nothing to collide with; logged when built
    Rigidbody* rb = FindOwnerBody(c);
    if (rb && c.shape_->concave) {
        Log::Warning("Collider on " + c.gameObject().name +
                     " is a triangle mesh or terrain and cannot move with a Rigidbody; it stays static");
        rb = nullptr;
    }
    // Remembers how the collider was placed. ContactTracker reads this copy, so a later change of
    // isTrigger has no effect there until the collider is placed again.
    c.triggerApplied_ = c.isTrigger;
    if (rb && !c.isTrigger) {
        c.body_ = rb;
        rb->colliders_.push_back(&c);
        // While native_ is still null, the shape is left for AddBody to build once for all
        // colliders.
        if (rb->native_) RebuildShape(*rb);
        return;
    }
    c.body_ = rb;
    if (c.spareObject_) {
        // As new, without the heap: a fresh object in the old one's place.
        std::destroy_at(c.spareObject_.get());
        std::construct_at(c.spareObject_.get());
        c.object_ = std::move(c.spareObject_);
    } else {
        c.object_ = std::make_unique<NativeColliderObject>();
    }
    NativeColliderObject& o = *c.object_;
    o.tag.body = rb;
    o.tag.collider = &c;
    o.object.setUserPointer(&o.tag);
    o.object.setCollisionShape(c.shape_->shape.get());
    o.object.setWorldTransform(ColliderPose(c));
    o.object.setFriction(0.6f);
    // A trigger on a body is moved every step, hence kinematic. CF_NO_CONTACT_RESPONSE keeps the
    // contact points for the tracker but lets things pass through.
    int flags = rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.object.setCollisionFlags(flags);
    o.group = c.isTrigger ? (rb ? kGroupBodyTrigger : kGroupStaticTrigger) : kGroupStatic;
    world.addCollisionObject(&o.object, o.group, MaskOf(o.group));
    if (rb) {
        // SyncBeforeStep sets only its pose and relies on Bullet to refresh the bounds, which it
        // does for objects that are awake.
        o.object.forceActivationState(DISABLE_DEACTIVATION);
        rb->triggers_.push_back(&c);
        bodyTriggers.push_back(&c);
    } else {
        // Scenery sleeps, so Bullet skips its bounds every step; a move by
        // game code refreshes them in SyncBeforeStep.
        o.object.forceActivationState(ISLAND_SLEEPING);
        staticColliders.push_back({&c, &c.transform()});
    }
}

// Undoes Place. For a compound child the collider leaves colliders_ before the rebuild, so the new
// compound no longer holds its shape.
void PhysicsWorldImpl::Unplace(Collider& c) {
    if (c.object_) {
        world.removeCollisionObject(&c.object_->object);
        c.spareObject_ = std::move(c.object_);
        std::erase_if(staticColliders, [&c](const StaticCollider& s) { return s.collider == &c; });
        std::erase(bodyTriggers, &c);
        if (c.body_) std::erase(c.body_->triggers_, &c);
    } else if (c.body_) {
        std::erase(c.body_->colliders_, &c);
        if (c.body_->native_) RebuildShape(*c.body_);
    }
    c.body_ = nullptr;
}

// ---- wheels -------------------------------------------------------------

void PhysicsWorldImpl::AddWheel(WheelCollider& w) {
    if (w.world_) return;
    w.world_ = &owner;
    wheels.push_back(&w);
    PlaceWheel(w);
}

void PhysicsWorldImpl::PlaceWheel(WheelCollider& w) {
    Rigidbody* rb = FindOwnerBody(w);
    w.body_ = rb;
    if (!rb) return;  // waits for a body above it to be enabled
    rb->wheels_.push_back(&w);
    // Only marked here, so several wheels placed between steps cost one rebuild.
    if (rb->native_) rb->native_->vehicleDirty = true;
}

void PhysicsWorldImpl::RemoveWheel(WheelCollider& w) {
    if (!w.world_) return;
    if (w.body_) {
        std::erase(w.body_->wheels_, &w);
        if (w.body_->native_) w.body_->native_->vehicleDirty = true;
    }
    w.body_ = nullptr;
    w.grounded_ = false;
    std::erase(wheels, &w);
    w.world_ = nullptr;
}

void PhysicsWorldImpl::DropVehicle(Rigidbody& rb) {
    NativeBody& n = *rb.native_;
    if (!n.vehicle) return;
    // The world keeps a bare pointer to the action, so it is removed before the vehicle is freed.
    if (n.vehicle->vehicle) world.removeAction(n.vehicle->vehicle.get());
    n.vehicle.reset();
}

// Makes a raycast vehicle in which Bullet's wheel i stands for rb.wheels_[i]. SyncBeforeStep and
// WriteAfterStep rely on that match, so adding or removing a wheel marks the vehicle dirty and it
// is rebuilt before the wheels are next indexed.
void PhysicsWorldImpl::BuildVehicle(Rigidbody& rb) {
    NativeBody& n = *rb.native_;
    n.vehicleDirty = false;
    DropVehicle(rb);
    if (rb.wheels_.empty()) {
        ApplyKinematic(rb);  // may sleep again
        return;
    }
    if (rb.wheels_.size() > static_cast<std::size_t>(VehicleRaycaster::kMaxWheels)) {
        Log::Warning("Vehicle " + rb.gameObject().name + " has more than " +
                     std::to_string(VehicleRaycaster::kMaxWheels) + " wheels; the extra ones do nothing");
    }
    n.vehicle = std::make_unique<NativeVehicle>(world, n.body);
    NativeVehicle& v = *n.vehicle;
    v.vehicle = std::make_unique<btRaycastVehicle>(v.tuning, &n.body, &v.raycaster);
    // Axis indices for right, up and forward: x, y and z.
    v.vehicle->setCoordinateSystem(0, 1, 2);
    const Transform& bt = rb.transform();
    const Quaternion toBody = bt.rotation().Inverse();
    const std::size_t count = std::min(rb.wheels_.size(), static_cast<std::size_t>(VehicleRaycaster::kMaxWheels));
    for (std::size_t i = 0; i < count; ++i) {
        WheelCollider& w = *rb.wheels_[i];
        const Transform& wt = w.transform();
        const Quaternion rel = toBody * wt.rotation();
        const Vector3 hard = toBody * (wt.TransformPoint(w.center) - bt.position());
        // Bullet measures from the centre of mass: a wheel 1.2 m ahead of the object's origin,
        // with the centre of mass 0.2 m ahead, connects at 1.0 m.
        const btVector3 connection = ToBt(hard) - n.appliedCom;
        const btVector3 down = ToBt(rel * Vector3::down());
        // Bullet rolls a wheel towards up × axle: axle -x gives forward +z.
        const btVector3 axle = ToBt(rel * Vector3::left());
        v.vehicle->addWheel(connection, down, axle, WheelDrive::RestLength(w), w.radius, v.tuning, false);
    }
    world.addAction(v.vehicle.get());
    n.body.forceActivationState(rb.kinematic_ ? DISABLE_DEACTIVATION : DISABLE_DEACTIVATION);
}

// ---- joints -------------------------------------------------------------

void PhysicsWorldImpl::AddJoint(Joint& j) {
    if (j.world_) return;
    j.world_ = &owner;
    joints.push_back(&j);
    if (!j.gameObject().GetComponent<Rigidbody>())
        Log::Warning("Joint on " + j.gameObject().name + " needs a Rigidbody on its object; it does nothing");
    TryBuildJoint(j);
}

void PhysicsWorldImpl::RemoveJoint(Joint& j) {
    if (!j.world_) return;
    DropJoint(j);
    std::erase(joints, &j);
    j.world_ = nullptr;
}

void PhysicsWorldImpl::DropJoint(Joint& j) {
    if (!j.native_) return;
    world.removeConstraint(j.native_->constraint.get());
    j.native_.reset();
}

// The joints stay in the list without a constraint, which is what makes SyncBeforeStep build them
// again.
void PhysicsWorldImpl::DropJointsOf(const btRigidBody& body) {
    for (Joint* j : joints)
        if (j->native_ && (j->native_->a == &body || j->native_->b == &body)) DropJoint(*j);
}

void PhysicsWorldImpl::TryBuildJoint(Joint& j) {
    if (j.native_ || j.broken_) return;
    Rigidbody* a = j.gameObject().GetComponent<Rigidbody>();
    if (!a || !a->native_) return;
    Rigidbody* b = j.connectedBody.get();
    // A joint to its own body, like one with no connected body, is tied to the world.
    if (b == a) b = nullptr;
    if (b && !b->native_) return;  // waits until the other body is in the world
    NativeJointFrames f;
    f.a = &a->native_->body;
    f.b = b ? &b->native_->body : nullptr;
    const Transform& at = a->transform();
    const btVector3 anchorWorld = ToBt(at.TransformPoint(j.anchor));
    const btTransform aCom = f.a->getWorldTransform();
    f.frameA = btTransform(btQuaternion::getIdentity(), aCom.inverse() * anchorWorld);
    const btTransform anchorPose = aCom * f.frameA;
    // Both frames describe the same world pose at this moment. Unrotated, with a at x = 2, the
    // anchor at x = 3 and b at x = 5, frameA sits at 1 and frameB at -2.
    f.frameB = f.b ? f.b->getWorldTransform().inverse() * anchorPose : anchorPose;
    f.axisA = btVector3(1, 0, 0);
    f.axisB = btVector3(1, 0, 0);
    std::unique_ptr<NativeConstraint> c = j.Build(f);
    if (!c || !c->constraint) return;
    c->a = f.a;
    c->b = f.b;
    const float threshold = j.breakImpulse(fixedDt);
    if (std::isfinite(threshold)) c->constraint->setBreakingImpulseThreshold(threshold);
    // The second argument switches collisions between the linked bodies off, hence the negation.
    world.addConstraint(c->constraint.get(), !j.enableCollision);
    j.native_ = std::move(c);
}

// Bullet disables a constraint whose impulse reached its threshold, and that is the sign looked
// for. Broken joints are collected first and announced afterwards, because a listener may add or
// remove joints, which would upset a walk over the list.
void PhysicsWorldImpl::CheckBrokenJoints() {
    for (Joint* j : joints) {
        if (!j->native_ || j->native_->constraint->isEnabled()) continue;
        DropJoint(*j);
        j->broken_ = true;
        brokenJoints.emplace_back(j);
    }
    for (std::size_t i = 0; i < brokenJoints.size(); ++i) {
        Joint* j = brokenJoints[i].get();
        if (!j) continue;
        owner.jointBroken.Invoke(*j);
        // The listener just called may have destroyed the joint itself.
        if (!brokenJoints[i].get()) continue;
        j->gameObject().SendMessage("OnJointBreak");
        GameObject::Destroy(*j);
    }
    brokenJoints.clear();
}

// ---- stepping -----------------------------------------------------------

void PhysicsWorldImpl::Step(float dt) {
    // Turns away NaN as well as zero and negative steps.
    if (!(dt > 0.0f)) return;
    if (!memoryReserved) {
        // The scene is built by its first step: what it holds is taken, so
        // what the drive adds on top comes from the lists.
        BulletMemory::Reserve(kReservedBytesPerSize);
        memoryReserved = true;
    }
    fixedDt = dt;
    SyncBeforeStep(dt);
    // With 0 substeps Bullet advances once by exactly dt, without keeping time left over.
    world.stepSimulation(dt, 0, dt);
    WriteAfterStep(dt);
    CheckBrokenJoints();
    contacts.Gather(dispatcher);
    contacts.Dispatch();
}

// Bodies come first, since a kinematic move target changes transforms that the triggers riding on
// it are placed from. Joints come last and are built against poses already in Bullet.
void PhysicsWorldImpl::SyncBeforeStep(float dt) {
    for (Rigidbody* rb : bodies) {
        NativeBody& n = *rb->native_;
        Transform& t = rb->transform();
        btRigidBody& b = n.body;
        if (rb->kinematic_ && n.hasMoveTarget) {
            // Swept: Bullet derives the velocity that carries what it pushes.
            n.hasMoveTarget = false;
            b.setWorldTransform(ShiftedBy(n.moveTarget, n.appliedCom));
            t.SetPositionAndRotation(FromBt(n.moveTarget.getOrigin()), FromBt(n.moveTarget.getRotation()));
        } else if (t.hasChanged()) {
            // Game code placed the body: a teleport, velocities kept.
            const btTransform pose = ShiftedBy(ObjectPose(*rb), n.appliedCom);
            b.setWorldTransform(pose);
            // Moved along with the pose, so a kinematic body gets no velocity from the jump.
            b.setInterpolationWorldTransform(pose);
            world.updateSingleAabb(&b);
            if (!rb->kinematic_) b.activate(true);
        }
        t.ClearChanged();
        // Worked out only on a change. With drag 0.5, d is 1 - e^-0.5 = 0.393, and a step of 0.02
        // s keeps e^-0.01, about 99 %, of the speed.
        if (n.appliedDrag != rb->drag || n.appliedAngularDrag != rb->angularDrag) {
            n.appliedDrag = rb->drag;
            n.appliedAngularDrag = rb->angularDrag;
            // Bullet damps by (1 - d)^dt; this gives v' = -drag * v.
            b.setDamping(1.0f - std::exp(-std::max(rb->drag, 0.0f)), 1.0f - std::exp(-std::max(rb->angularDrag, 0.0f)));
        }
        const int gravity = rb->useGravity ? 1 : 0;
        // appliedGravity starts at -1, which equals neither value, so the first step sets it.
        if (n.appliedGravity != gravity) {
            n.appliedGravity = gravity;
            b.setGravity(gravity ? world.getGravity() : btVector3(0, 0, 0));
        }
        // Kept for ContactTracker: after the step the body's velocities already include the
        // impact.
        n.stepStartLinear = b.getLinearVelocity();
        n.stepStartAngular = b.getAngularVelocity();
        // Must precede the loop below: the old vehicle may count more wheels than the list still
        // has.
        if (n.vehicleDirty) BuildVehicle(*rb);
        if (n.vehicle) {
            btRaycastVehicle& v = *n.vehicle->vehicle;
            n.vehicle->raycaster.BeginStep();
            const float chassisMass = rb->mass;
            const int count = v.getNumWheels();
            for (int i = 0; i < count; ++i)
                WheelDrive::BeforeStep(*rb->wheels_[static_cast<std::size_t>(i)], v, i, dt, chassisMass);
            if (!rb->kinematic_ && rb->useGravity) WheelDrive::HoldAgainstSlope(rb->wheels_, count, b, chassisMass, dt);
        }
    }
    // Scenery moved by game code takes its new pose and bounds; the flags are
    // cleared afterwards, as colliders on one object share a transform.
    movedStatics.clear();
    for (const StaticCollider& s : staticColliders) {
        if (!s.transform->hasChanged()) continue;
        s.collider->object_->object.setWorldTransform(ColliderPose(*s.collider));
        world.updateSingleAabb(&s.collider->object_->object);
        movedStatics.push_back(s.transform);
    }
    for (Transform* t : movedStatics) t->ClearChanged();
    for (Collider* c : bodyTriggers) c->object_->object.setWorldTransform(ColliderPose(*c));
    for (Joint* j : joints) {
        if (!j->native_) {
            TryBuildJoint(*j);
            continue;
        }
        const float threshold = j->breakImpulse(dt);
        // Set each step, since the limit or dt may have changed. An infinite limit is written too,
        // to undo an earlier finite one.
        j->native_->constraint->setBreakingImpulseThreshold(std::isfinite(threshold) ? threshold : SIMD_INFINITY);
    }
}

void PhysicsWorldImpl::WriteAfterStep(float dt) {
    for (Rigidbody* rb : bodies) {
        NativeBody& n = *rb->native_;
        Transform& t = rb->transform();
        // Kinematic poses come from game code and are not written back. A sleeping body has not
        // moved, so it is written only if its transform was marked changed since SyncBeforeStep;
        // the simulated pose then wins.
        if (!rb->kinematic_ && (n.body.isActive() || t.hasChanged())) {
            const btTransform pose = ShiftedBy(n.body.getWorldTransform(), -n.appliedCom);
            t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
            // Our own write must not look like a teleport at the next step.
            t.ClearChanged();
        }
        if (n.vehicle) {
            btRaycastVehicle& v = *n.vehicle->vehicle;
            const int count = v.getNumWheels();
            for (int i = 0; i < count; ++i)
                WheelDrive::AfterStep(*rb->wheels_[static_cast<std::size_t>(i)], v, i, dt,
                                      n.vehicle->raycaster.groundOf(i));
        }
    }
}

}  // namespace bc
