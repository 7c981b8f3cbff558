/*
 * Puts a scene's physics interface over PhysicsWorldImpl: stepping and counts are forwarded, and
 * vectors are converted on the way in and out. Ray and sphere queries hand Bullet a callback
 * object, which maps each reported object and child index to a Collider, filters it by tag and
 * gathers the result. The queries read the Bullet world as it stands, so they see poses as last
 * given to Bullet.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace bc {

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), impl_(std::make_unique<PhysicsWorldImpl>(*this)) {}

// Defined here because unique_ptr needs the complete PhysicsWorldImpl type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::FixedStep(float dt) { impl_->Step(dt); }

Vector3 PhysicsWorld::gravity() const { return FromBt(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(Vector3 g) {
    impl_->world.setGravity(ToBt(g));
    // Bodies copy the world's gravity: have them pick up the new one.
    for (Rigidbody* rb : impl_->bodies) rb->native_->appliedGravity = -1;
}

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }

std::size_t PhysicsWorld::collisionObjectCount() const {
    return static_cast<std::size_t>(impl_->world.getNumCollisionObjects());
}

namespace {
constexpr float kMaxRayLength = 100000.0f;  // metres; longer rays lose float precision

bool TagMatches(const Collider* c, std::string_view tag) { return tag.empty() || c->gameObject().CompareTag(tag); }

// Keeps the closest accepted hit of a ray. Objects are filtered first by Bullet's groups and the
// trigger rule, then by tag once the child that was hit is known.
struct QueryRay : btCollisionWorld::RayResultCallback {
    QueryRay(std::string_view t, bool triggers) : tag(t), hitTriggers(triggers) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // see WheelRay
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Objects without contact response are the triggers here.
        return hitTriggers || o->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child's index in m_triangleIndex; -1 means that no
        // shape info was given.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderOf(r.m_collisionObject, child);
        // Returning the fraction unchanged leaves the ray at its present length, so an object
        // behind the rejected one can still be hit.
        if (!c || !TagMatches(c, tag)) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // A normal given in the object's frame is rotated to world space; the basis alone is
        // enough, as a direction has no position.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        collider = c;
        return r.m_hitFraction;
    }
    std::string_view tag;
    bool hitTriggers;
    btVector3 normal{0, 1, 0};
    Collider* collider = nullptr;
};

// Collects the colliders touching a probe object. Triggers pass, as there is no contact response
// test.
struct QueryOverlap : btCollisionWorld::ContactResultCallback {
    QueryOverlap(const btCollisionObject& p, std::vector<Collider*>& o, std::size_t f, std::string_view t)
        : probe(p), out(o), first(f), tag(t) {}
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may report the probe on either side of the pair, so the other object and its
        // child index must be taken from the same side.
        const bool firstIsProbe = w0->getCollisionObject() == &probe;
        const btCollisionObject* other = firstIsProbe ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(other, firstIsProbe ? index1 : index0);
        if (!c || !TagMatches(c, tag)) return 0;
        // One collider can give several contact points, so it is added once per query. The search
        // starts at first: entries the caller already had are left out of the duplicate check.
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), c) == out.end()) out.push_back(c);
        return 0;
    }
    const btCollisionObject& probe;
    std::vector<Collider*>& out;
    std::size_t first;
    std::string_view tag;
};
}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, std::string_view tag,
                           bool hitTriggers) {
    const Vector3 dir = direction.Normalized();
    // The negated comparison also turns away a NaN distance. On this and the later false return,
    // hit is left untouched.
    if (dir.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    const float length = std::min(maxDistance, kMaxRayLength);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + dir * length);
    QueryRay ray(tag, hitTriggers);
    impl_->world.rayTest(from, to, ray);
    if (!ray.collider) return false;
    // The fraction runs from 0 at the origin to 1 at the ray's end: with length 50 and fraction
    // 0.2, the hit is 10 m away.
    hit.point = FromBt(from.lerp(to, ray.m_closestHitFraction));
    hit.normal = FromBt(ray.normal.normalized());
    hit.distance = length * static_cast<float>(ray.m_closestHitFraction);
    hit.collider = ray.collider;
    return true;
}

std::size_t PhysicsWorld::OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out,
                                        std::string_view tag) {
    if (!(radius > 0.0f)) return 0;
    btSphereShape sphere(radius);
    // The probe is handed to contactTest without being added to the world, so it can live on the
    // stack and leaves nothing to remove.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    const std::size_t first = out.size();
    QueryOverlap query(probe, out, first, tag);
    impl_->world.contactTest(&probe, query);
    return out.size() - first;
}

}  // namespace bc
