/*
 * Forwards scene queries to the PhysicsWorld of the current engine's active scene. The world is
 * looked up on each call, so a scene change is picked up at once. With no engine or no physics
 * system, queries report a miss or 0.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace bc::Physics {
namespace {
PhysicsWorld* ActiveWorld() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->activeScene().FindSystem<PhysicsWorld>() : nullptr;
}
}  // namespace

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, std::string_view tag,
             bool hitTriggers) {
    PhysicsWorld* world = ActiveWorld();
    return world && world->Raycast(origin, direction, maxDistance, hit, tag, hitTriggers);
}

std::size_t OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out, std::string_view tag) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->OverlapSphere(centre, radius, out, tag) : 0;
}

}  // namespace bc::Physics
