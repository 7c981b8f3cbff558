#pragma once
namespace bc {

struct JointLimits {
    float min = 0.0f;  // degrees
    float max = 0.0f;  // degrees
};

}  // namespace bc
