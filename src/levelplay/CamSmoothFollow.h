#pragma once
// The gameplay chase camera: stays `distance` behind and `height` above its
// target and turns, smoothed, towards the target's direction of travel. Below
// 1 unit/s the travel direction is kept, so the camera does not swing about a
// vehicle that stands still or rocks in place. Solid things between the
// look-at point and that place (a banner, a rock wall, a hillside) pull the
// camera in front of them, so it never looks out from inside one.
#include "levelplay/FollowCameraLink.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace bc {

class CamSmoothFollow : public Component, public FollowCameraLink {
public:
    Ref<GameObject> target;  // the vehicle's centre-of-mass marker, set by the gameplay controller
    float distance = 10;
    float height = 5;
    float targetHeightRatio = 0.5f;  // look-at point: height x this above the target
    float heightDamping = 2;  // per second
    float rotationDamping = 3;  // per second
    bool followVelocity = true;  // yaw follows travel instead of heading
    float velocityDamping = 5;  // per second
    Vector3 lastPos;
    Vector3 currentVelocity;  // smoothed horizontal velocity of the target
    float wantedRotationAngle = 0;  // degrees
    bool reset = true;  // re-initialise on the next frame

    // How far in front of what it would be inside the camera stays, metres.
    static constexpr float kClearance = 0.4f;

    void SetTarget(GameObject& object);
    // How the gameplay controller points it at the vehicle's marker (null: stop following).
    void SetFollowTarget(Transform* followed) override;
    void OnEnable() override { reset = true; }
    void LateUpdate() override;

private:
    // The distance from `from` along `dir` (unit) that is clear of solid
    // scenery, at most `wanted`; the followed vehicle and loose objects
    // (cones) do not count.
    float ClearDistance(Vector3 from, Vector3 dir, float wanted, const GameObject* vehicle) const;

    float followHeight_ = 0;  // the smoothed height, before any pull-in
};

}  // namespace bc
