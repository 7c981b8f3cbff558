/*
 * Dresses one built level inside a single build scope, each step working from the terrain object
 * or height field that the steps before it made.
 */
#include "scenes/dressing/CourseDressing.h"

#include "platform/physics/TerrainCollider.h"
#include "scenes/dressing/CourseBoundary.h"
#include "scenes/dressing/CourseProps.h"
#include "scenes/dressing/CourseTerrain.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {

GameObject& DressCourse(Scene& scene, GameObject& levelObject, int levelIndex) {
    Scene::BuildScope scope(scene);
    const EnvironmentLook look = LoadEnvironment(EnvironmentForLevel(levelIndex));
    // Level 0 gets seed 1, level 1 seed 2; the wall below takes the same seed, so both repeat for
    // a given level.
    GameObject& terrain = BuildCourseTerrain(scene, levelObject, RouteOfCourse(levelObject), look,
                                             static_cast<std::uint64_t>(levelIndex) + 1);
    // A reference into the terrain's own collider: wall and course are fitted to the heights it
    // holds.
    const HeightField& field = terrain.GetComponent<TerrainCollider>()->heightField;
    BuildCourseBoundary(terrain, field, look, static_cast<std::uint64_t>(levelIndex) + 1);
    SnapToGround(levelObject, field, terrain.transform());
    // After the lift: the dressing rides on its (already placed) owners.
    DressCourseObjects(levelObject);
    return terrain;
}

}  // namespace bc::scenes
