#pragma once
#include "platform/physics/Joint.h"

namespace bc {

// Holds the two bodies in the pose they had when the joint was built.
class FixedJoint : public Joint {
protected:
    std::unique_ptr<NativeConstraint> Build(const NativeJointFrames& frames) const override;
};

}  // namespace bc
