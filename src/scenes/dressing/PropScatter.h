#pragma once
// Trees, rocks and the like beside a course: drawn from the environment's
// kinds with a seeded random source (the same seed, the same forest), kept
// well clear of the track, sharing one mesh per kind.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "scenes/dressing/CourseGroundShape.h"

namespace bc::scenes {

inline constexpr float kPropClearanceMetres = 12;  // from the route to a prop's edge

// Adds the props under `parent` (world pose of the ground's sample (0,0) at
// ground.origin); returns how many were placed.
int ScatterProps(GameObject& parent, const CourseGroundShape& ground, const RouteLine& route,
                 const EnvironmentLook& look, std::uint64_t seed);

}  // namespace bc::scenes
