#pragma once
// A showcase camera: a free orbit turned with the mouse, a self-rotating
// orbit, and three fixed viewpoints, chosen by its operations.
#include "cameras/MouseAxes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

enum class CamType { Free = 0, Rotating = 1, Point1 = 2, Point2 = 3, Point3 = 4 };

class OffroadCameraController : public Component {
public:
    CamType camType = CamType::Free;
    Ref<GameObject> Target;
    Ref<GameObject> Point1, Point2, Point3;
    float DistanceCam1 = 0;  // smoothed distance
    float DistanceCam = 5;  // wanted distance
    float rotX = 45, rotY = 30;  // yaw and pitch, degrees
    float MouseSpeed = 4;
    float MouseScrollSpeed = 2;
    float MinDistance = 3, MaxDistance = 5;
    float RotatingSpeed = 10;  // degrees per second in Rotating mode

    void Update() override;

    void SetFreeCamera() { camType = CamType::Free; }
    void SetRotatingCamera() { camType = CamType::Rotating; }
    void SetPoint1Camera() { camType = CamType::Point1; }
    void SetPoint2Camera() { camType = CamType::Point2; }
    void SetPoint3Camera() { camType = CamType::Point3; }

    BC_MESSAGES(OffroadCameraController, {"SetFreeCamera", &OffroadCameraController::SetFreeCamera},
                {"SetRotatingCamera", &OffroadCameraController::SetRotatingCamera},
                {"SetPoint1Camera", &OffroadCameraController::SetPoint1Camera},
                {"SetPoint2Camera", &OffroadCameraController::SetPoint2Camera},
                {"SetPoint3Camera", &OffroadCameraController::SetPoint3Camera})

private:
    void Orbit(bool rotating, float mouseX, float mouseY);
    void ViewFrom(const Ref<GameObject>& point);
    MouseAxes mouse_;
};

}  // namespace bc
