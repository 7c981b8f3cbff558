#pragma once
// The edge of a course's land: a wall of boulders all round the terrain,
// just inside its border, on solid colliders, so a vehicle that leaves the
// track finds rock where the ground would end instead of falling off the
// world.
#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/physics/HeightField.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {

namespace CourseBoundaryShape {
inline constexpr float kInsetMetres = 6;  // from the terrain's border to the wall's line
inline constexpr float kSegmentMetres = 60;  // wall length per collider
inline constexpr float kThicknessMetres = 3;
inline constexpr float kAboveGroundMetres = 8;  // collider top over the highest ground it stands on
}  // namespace CourseBoundaryShape

// Makes "DressingBoundary" under `terrain` (whose height grid is `field`):
// one child per wall segment, with a static box collider and its boulders.
GameObject& BuildCourseBoundary(GameObject& terrain, const HeightField& field, const EnvironmentLook& look,
                                std::uint64_t seed);

}  // namespace bc::scenes
