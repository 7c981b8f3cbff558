/*
 * Places the camera once per frame, either on an orbit around Target or at one of three fixed
 * points. Update reads the mouse, then camType picks Orbit or ViewFrom. The orbit angles and
 * distances live in the fields, so they survive a visit to a fixed point and the orbit resumes
 * from them.
 */
#include "cameras/OffroadCameraController.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace bc {
namespace {

constexpr float kMaxPitch = 70;
constexpr float kDistanceSmoothing = 7;  // per second
constexpr float kRotationSmoothing = 6;  // per second

}  // namespace

void OffroadCameraController::Update() {
    const Vector2 mouse = mouse_.Read();  // every frame, so a press does not jump
    switch (camType) {
        case CamType::Free:
            Orbit(false, mouse.x, mouse.y);
            break;
        case CamType::Rotating:
            Orbit(true, mouse.x, mouse.y);
            break;
        case CamType::Point1:
            ViewFrom(Point1);
            break;
        case CamType::Point2:
            ViewFrom(Point2);
            break;
        case CamType::Point3:
            ViewFrom(Point3);
            break;
    }
}

void OffroadCameraController::Orbit(bool rotating, float mouseX, float mouseY) {
    GameObject* target = Target.get();
    if (!target) return;
    const float dt = Time::deltaTime();
    if (Input::GetMouseButton(0)) {
        rotX += mouseX * MouseSpeed;
        rotY -= mouseY * MouseSpeed;
    }
    if (rotating) rotX += dt * RotatingSpeed;
    // Clamped after both drag and scroll-free rotation are added, so no input takes the pitch
    // below level or near straight overhead.
    rotY = Mathf::Clamp(rotY, 0.0f, kMaxPitch);
    const float scroll = ScrollWheelAxis();
    DistanceCam = Mathf::Clamp(DistanceCam - scroll * MouseScrollSpeed, MinDistance, MaxDistance);
    // DistanceCam1 starts at 0, so the first orbit eases out from the target: with a wanted
    // distance of 5 and a 0.02 s frame it moves 0.14 of the way, to 0.7.
    DistanceCam1 = Mathf::Lerp(DistanceCam1, DistanceCam, kDistanceSmoothing * dt);

    Transform& cam = transform();
    const Quaternion rotation =
        Quaternion::Slerp(cam.rotation(), Quaternion::Euler(rotY, rotX, 0), kRotationSmoothing * dt);
    // The offset uses the smoothed rotation, not the wanted one, which keeps the target in the
    // centre of the view while the camera is still turning.
    cam.SetPositionAndRotation(target->transform().position() + rotation * Vector3{0, 0, -DistanceCam1}, rotation);
}

void OffroadCameraController::ViewFrom(const Ref<GameObject>& point) {
    GameObject* p = point.get();
    if (!p) return;
    transform().SetPosition(p->transform().position());
    // The move comes first because the aim depends on where the camera stands; with no target it
    // keeps its rotation.
    if (GameObject* target = Target.get()) transform().LookAt(target->transform().position());
}

}  // namespace bc
