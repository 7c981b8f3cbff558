#pragma once
#include "platform/physics/Joint.h"
#include "platform/physics/JointLimits.h"

namespace bc {

class HingeJoint : public Joint {
public:
    Vector3 axis{1, 0, 0};  // this object's frame
    bool useLimits = false;
    JointLimits limits;  // read when the joint is built

    float angle() const;  // degrees from where the joint was built

protected:
    std::unique_ptr<NativeConstraint> Build(const NativeJointFrames& frames) const override;
};

}  // namespace bc
