/*
 * Answers each wheel's ray with the nearest hit WheelRay lets through and files the object under
 * the cast's turn in the step, so groundOf(i) fits wheel i only after BeginStep and casts in wheel
 * order.
 */
#include "platform/physics/internal/VehicleRaycaster.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace bc {
namespace {
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
    WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self_(self) {
        // The default ray cast against convex shapes loses the hit on very
        // large boxes (a 4 km ground slab): the wheels then fall through.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    // Refusing an object here drops it before its shape is tested, so it can't mask the ground
    // behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self_ && o->hasContactResponse();
    }
    const btCollisionObject* self_;
};
}  // namespace

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    WheelRay ray(from, to, &chassis_);
    world_.rayTest(from, to, ray);
    const btCollisionObject* hit = ray.hasHit() ? ray.m_collisionObject : nullptr;
    // A miss stores null, clearing last step's ground; a 17th wheel still gets its hit, only
    // unrecorded.
    if (next_ < kMaxWheels) ground_[static_cast<std::size_t>(next_)] = hit;
    ++next_;
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    // Share of the ray covered: 0.25 on a 2 m ray means 0.5 m.
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(hit);
}

}  // namespace bc
