#pragma once
// The ground a course is driven on: hills and valleys in the environment's
// style, a smooth track along the route (start, checkpoints in order,
// finish), trees and rocks beside it. Built once at scene load.
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Vector3.h"
#include "platform/physics/HeightField.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {

// Makes "Terrain" under `levelObject` (so it is switched with the course):
// a TerrainCollider and a TerrainRenderer over the same height grid, with
// the props as children. The grid is on the collider
// (GetComponent<TerrainCollider>()->heightField).
GameObject& BuildCourseTerrain(Scene& scene, GameObject& levelObject, const std::vector<Vector3>& route,
                               const EnvironmentLook& look, std::uint64_t seed);

// The course was laid out on flat ground at y = 0: lifts every object under
// `levelObject` (nested ones too; the terrain and dressing meshes excepted)
// so that it stands as high above the terrain as it stood above y = 0.
void SnapToGround(GameObject& levelObject, const HeightField& field, Transform& terrain);

// The route of a built course: "Start", then "CheckPoint1", "CheckPoint2", ...
// and the object tagged "Finish", in world space.
std::vector<Vector3> RouteOfCourse(const GameObject& levelObject);

}  // namespace bc::scenes
