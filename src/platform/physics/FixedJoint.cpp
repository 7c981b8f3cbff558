/*
 * Builds a Bullet fixed constraint from the joint frames, tying body a to body b or, when b is
 * null, to Bullet's shared fixed body.
 */
#include "platform/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "platform/physics/internal/NativeTypes.h"

namespace bc {

std::unique_ptr<NativeConstraint> FixedJoint::Build(const NativeJointFrames& f) const {
    auto c = std::make_unique<NativeConstraint>();
    btRigidBody& b = f.b ? *f.b : btTypedConstraint::getFixedBody();
    c->constraint = std::make_unique<btFixedConstraint>(*f.a, b, f.frameA, f.frameB);
    return c;
}

}  // namespace bc
