#pragma once
// Makes a course's objects visible: the meshes go on child objects of what
// is already there (no collider or trigger changes). Cones tagged
// "CheckPoint" get a traffic cone, checkpoint gates an arch sized to their
// trigger and their number sign, the finish (tag "Finish") a chequered arch
// and a flag, and "VictoryEffect..." objects bursts and showers of confetti
// when they are switched on. A gate's sign turns green when its checkpoint
// is passed. Call after SnapToGround.
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"

namespace bc::scenes {

// The "_Color" of a passed checkpoint's sign (white before).
inline constexpr Color kPassedSignColour{0.25f, 0.95f, 0.3f, 1};

void DressCourseObjects(GameObject& levelObject);

}  // namespace bc::scenes
