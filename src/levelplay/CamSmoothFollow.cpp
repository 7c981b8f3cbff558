#include "levelplay/CamSmoothFollow.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"

namespace bc {
namespace {

constexpr float kMinTravelSpeed = 1;  // units/s below which the travel direction is kept

}  // namespace

void CamSmoothFollow::SetTarget(GameObject& object) { target = object; }

void CamSmoothFollow::SetFollowTarget(Transform* followed) { target = followed ? &followed->gameObject() : nullptr; }

void CamSmoothFollow::LateUpdate() {
    GameObject* followed = target.get();
    if (!followed) return;
    const Transform& t = followed->transform();
    const float dt = Time::deltaTime();

    if (reset) {
        lastPos = t.position();
        wantedRotationAngle = t.eulerAngles().y;
        currentVelocity = t.forward() * 2;
        reset = false;
    }

    // A frozen frame (time scale 0) has no velocity to measure.
    if (dt > 0) {
        Vector3 v = (t.position() - lastPos) / dt;
        v.y = 0;
        if (v.Magnitude() > kMinTravelSpeed) {
            currentVelocity = Vector3::Lerp(currentVelocity, v, velocityDamping * dt);
            wantedRotationAngle = Mathf::Atan2(currentVelocity.x, currentVelocity.z) * Mathf::Rad2Deg;
        }
    }
    lastPos = t.position();
    if (!followVelocity) wantedRotationAngle = t.eulerAngles().y;

    Transform& cam = transform();
    const float yaw = Mathf::LerpAngle(cam.eulerAngles().y, wantedRotationAngle, rotationDamping * dt);
    const float camHeight = Mathf::Lerp(cam.position().y, t.position().y + height, heightDamping * dt);

    Vector3 p = t.position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
    p.y = camHeight;
    cam.SetPosition(p);

    Vector3 lookAt = t.position();
    if (const Rigidbody* body = followed->GetComponent<Rigidbody>()) {
        const Vector3 s = t.localScale();
        const Vector3 unscaled{s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0};
        lookAt = t.TransformPoint(Vector3::Scale(body->centerOfMass(), unscaled));
    }
    cam.LookAt(lookAt + Vector3::up() * (height * targetHeightRatio));
}

}  // namespace bc
