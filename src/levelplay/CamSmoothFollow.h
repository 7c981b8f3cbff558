#pragma once
// The gameplay chase camera: stays `distance` behind and `height` above its
// target and turns, smoothed, towards the target's direction of travel. Below
// 1 unit/s the travel direction is kept, so the camera does not swing about a
// vehicle that stands still or rocks in place.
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

    void SetTarget(GameObject& object);
    // How the gameplay controller points it at the vehicle's marker (null: stop following).
    void SetFollowTarget(Transform* followed) override;
    void LateUpdate() override;
};

}  // namespace bc
