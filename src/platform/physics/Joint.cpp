#include "platform/physics/Joint.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace bc {

Joint::Joint() = default;

Joint::~Joint() {
    if (world_) world_->impl().RemoveJoint(*this);
}

float Joint::breakImpulse(float fixedDeltaTime) const {
    // Bullet breaks on the impulse of one step; a force held for the step gives force × dt.
    const float limit = std::min(breakForce, breakTorque);
    if (!(limit < Mathf::Infinity)) return Mathf::Infinity;
    return std::max(limit, 0.0f) * fixedDeltaTime;
}

void Joint::OnEnable() {
    if (broken_) return;
    gameObject().scene().System<PhysicsWorld>().impl().AddJoint(*this);
}

void Joint::OnDisable() {
    if (world_) world_->impl().RemoveJoint(*this);
}

}  // namespace bc
