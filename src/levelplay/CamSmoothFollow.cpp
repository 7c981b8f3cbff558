#include "levelplay/CamSmoothFollow.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace bc {
namespace {

constexpr float kMinTravelSpeed = 1;  // units/s below which the travel direction is kept
constexpr float kMinDistance = 0.6f;  // the camera comes no closer to the look-at point
constexpr int kMaxSkips = 8;  // colliders of the vehicle or loose objects passed over per frame

bool Under(const GameObject& o, const GameObject* root) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == root) return true;
    return false;
}

}  // namespace

void CamSmoothFollow::SetTarget(GameObject& object) { target = object; }

void CamSmoothFollow::SetFollowTarget(Transform* followed) { target = followed ? &followed->gameObject() : nullptr; }

void CamSmoothFollow::LateUpdate() {
    GameObject* followed = target.get();
    if (!followed) return;
    const Transform& t = followed->transform();
    const float dt = Time::deltaTime();

    if (reset) {
        followHeight_ = transform().position().y;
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
    // Smoothed from where the camera would be, not from where an obstacle
    // pulled it, so a pull-in does not drag the chase down with it.
    followHeight_ = Mathf::Lerp(followHeight_, t.position().y + height, heightDamping * dt);

    Vector3 p = t.position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
    p.y = followHeight_;

    Vector3 lookAt = t.position();
    if (const Rigidbody* body = followed->GetComponent<Rigidbody>()) {
        const Vector3 s = t.localScale();
        const Vector3 unscaled{s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0};
        lookAt = t.TransformPoint(Vector3::Scale(body->centerOfMass(), unscaled));
    }
    lookAt += Vector3::up() * (height * targetHeightRatio);

    const Vector3 back = p - lookAt;
    const float wanted = back.Magnitude();
    if (wanted > kMinDistance) {
        const Vector3 dir = back / wanted;
        const Rigidbody* vehicleBody = followed->GetComponentInParent<Rigidbody>();
        p = lookAt + dir * ClearDistance(lookAt, dir, wanted, vehicleBody ? &vehicleBody->gameObject() : followed);
    }
    cam.SetPosition(p);
    cam.LookAt(lookAt);
}

float CamSmoothFollow::ClearDistance(Vector3 from, Vector3 dir, float wanted, const GameObject* vehicle) const {
    float travelled = 0;
    for (int i = 0; i < kMaxSkips; ++i) {
        RaycastHit hit;
        const float reach = wanted + kClearance - travelled;
        if (reach <= 0 || !Physics::Raycast(from + dir * travelled, dir, reach, hit)) break;
        const Collider* c = hit.collider;
        const Rigidbody* body = c ? c->attachedRigidbody() : nullptr;
        const bool loose = body && !body->isKinematic();
        if (c && !loose && !Under(c->gameObject(), vehicle))
            return Mathf::Clamp(travelled + hit.distance - kClearance, kMinDistance, wanted);
        travelled += hit.distance + 0.05f;  // past it, and look again
    }
    return wanted;
}

}  // namespace bc
