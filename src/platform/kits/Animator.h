#pragma once
// A small animation state machine: named boolean parameters, each of which
// turns its object into a pose while it is true and back while it is false,
// blending over `blendSeconds` of game time. The scene lists the parameters
// when it builds the object; setting an unknown one is logged and ignored.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace bc {

class Animator : public Component {
public:
    struct BoolPose {
        std::string parameter;
        Vector3 eulerWhenTrue;  // turn added to the resting pose, degrees
        float blendSeconds = 0.3f;
        bool value = false;
        float weight = 0;  // 0 at rest, 1 in the pose
    };
    std::vector<BoolPose> poses;

    void AddBool(std::string_view parameter, Vector3 eulerWhenTrue, float blendSeconds = 0.3f);
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;

    void Awake() override;
    void Update() override;

private:
    BoolPose* Find(std::string_view parameter);
    Quaternion rest_;
};

}  // namespace bc
