#pragma once
// The whole dressing of one built course, in the order it needs: the
// terrain along its route (start, checkpoints, finish) in the look of the
// level's environment with a wall round its edge, the course lifted onto it,
// then the meshes on cones, gates and finish. The look of the sky, fog and
// sun is scene-wide: apply it for the level being played with
// ApplyEnvironment.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace bc::scenes {

// `levelIndex` is 0-based; the same level always gets the same land.
// Returns the terrain object (a child of `levelObject`).
GameObject& DressCourse(Scene& scene, GameObject& levelObject, int levelIndex);

}  // namespace bc::scenes
