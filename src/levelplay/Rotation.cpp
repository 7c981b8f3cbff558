/*
 * Applies one fixed local-space turn per Update, without delta-time scaling.
 */
#include "levelplay/Rotation.h"

#include "platform/core/Transform.h"

namespace bc {

void Rotation::Update() { transform().Rotate(Vector3{x, y, z}, Space::Self); }

}  // namespace bc
