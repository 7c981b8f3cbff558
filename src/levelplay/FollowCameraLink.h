#pragma once
// The chase camera as the level sees it: something on the gameplay camera
// that can be pointed at a transform.
namespace bc {

class Transform;

class FollowCameraLink {
public:
    virtual ~FollowCameraLink() = default;
    virtual void SetFollowTarget(Transform* target) = 0;
};

}  // namespace bc
