/*
 * Builds a Bullet hinge about this object's axis and reads its angle back in degrees. Pivots come
 * from the joint frames, while the axis is carried from one body to the other through world space.
 * Without a second body the hinge is tied to the world.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Transform.h"
#include "platform/physics/internal/BulletMath.h"
#include "platform/physics/internal/NativeTypes.h"

namespace bc {

std::unique_ptr<NativeConstraint> HingeJoint::Build(const NativeJointFrames& f) const {
    Vector3 ax = axis.Normalized();
    if (ax.SqrMagnitude() == 0.0f) ax = Vector3::right();
    // The axis is in this object's frame, which the centre-of-mass frame shares.
    const btVector3 axisA = ToBt(ax);
    const btVector3 pivotA = f.frameA.getOrigin();
    auto c = std::make_unique<NativeConstraint>();
    std::unique_ptr<btHingeConstraint> hinge;
    if (f.b) {
        const btVector3 axisWorld = f.a->getWorldTransform().getBasis() * axisA;
        // The transpose of a rotation is its inverse, so this takes the world axis into b's frame.
        const btVector3 axisB = f.b->getWorldTransform().getBasis().transpose() * axisWorld;
        hinge = std::make_unique<btHingeConstraint>(*f.a, *f.b, pivotA, f.frameB.getOrigin(), axisA, axisB);
    } else {
        hinge = std::make_unique<btHingeConstraint>(*f.a, pivotA, axisA);
    }
    if (useLimits) hinge->setLimit(limits.min * Mathf::Deg2Rad, limits.max * Mathf::Deg2Rad);
    c->constraint = std::move(hinge);
    return c;
}

float HingeJoint::angle() const {
    const NativeConstraint* n = native();
    if (!n || !n->constraint) return 0.0f;
    // The cast relies on Build storing a btHingeConstraint and no other kind.
    return static_cast<float>(static_cast<btHingeConstraint*>(n->constraint.get())->getHingeAngle()) * Mathf::Rad2Deg;
}

}  // namespace bc
