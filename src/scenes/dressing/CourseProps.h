#pragma once
// Makes a course's objects visible: the meshes go on child objects of what
// is already there (no collider or trigger changes). Cones tagged
// "CheckPoint" get a traffic cone, checkpoint gates an arch sized to their
// trigger and their number sign, the finish (tag "Finish") a chequered arch
// and a flag, and "VictoryEffect..." objects a burst of confetti when they
// are switched on. Call after SnapToGround.
#include "platform/core/GameObject.h"

namespace bc::scenes {

void DressCourseObjects(GameObject& levelObject);

}  // namespace bc::scenes
