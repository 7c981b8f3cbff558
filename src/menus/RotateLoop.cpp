/*
 * Scales the turn by frame time: at Speed 90, a 0.5-second frame turns 45 degrees on each enabled
 * axis.
 */
#include "menus/RotateLoop.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace bc {

void RotateLoop::Update() {
    const float degrees = Speed * Time::deltaTime();
    Transform& t = transform();
    if (RotateX) t.Rotate({degrees, 0, 0}, Space::Self);
    if (RotateY) t.Rotate({0, degrees, 0}, Space::Self);
    if (RotateZ) t.Rotate({0, 0, degrees}, Space::Self);
}

}  // namespace bc
