#pragma once
// Scene queries against the active scene's physics world.
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace bc {
class Collider;
}

namespace bc::Physics {

// Closest hit along the ray; `tag` empty matches any object. Triggers are
// skipped unless `hitTriggers`.
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, std::string_view tag = {},
             bool hitTriggers = false);
// Appends the colliders (triggers included) touching the sphere; returns how many were added.
std::size_t OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& out, std::string_view tag = {});

}  // namespace bc::Physics
