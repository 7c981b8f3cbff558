#pragma once
// A vehicle camera rig with two views: an outside chase view that widens its
// field of view with speed, looks back at the vehicle's front while it
// reverses at full throttle and shifts sideways while steering; and an
// inside (helmet) view. An on-screen button or a key toggles them.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventTrigger.h"

namespace bc {

enum class CameraType { CarCamera = 0, HelmetCamera = 1 };

class RG_CarCamera : public Component {
public:
    KeyCode cameraSwitchKey = KeyCode::C;
    bool mobile = true;  // throttle from the on-screen controls (set at start)
    bool findCameraButton = true;  // hook the switch button at start (set at start)
    // Which pointer event of "Camera Switch Button" toggles the view.
    EventTriggerType switchCameraEvent = EventTriggerType::PointerDown;
    CameraType cameraType = CameraType::CarCamera;
    Ref<Camera> carCamera, helmetCamera;
    Ref<GameObject> car;  // the rig's parent when not set
    // Shown only in the inside view; entry 2 becomes "Player Arrow" at start.
    std::vector<Ref<GameObject>> interiorCameraComponents;
    float distance = 6, height = 2.5f, rotationDamping = 3, heightDamping = 2;
    float zoomRatio = 0.5f;  // field-of-view growth per unit of speed
    float DefaultFOV = 60;  // degrees
    Vector3 rotationVector;  // y: the yaw the outside view aims at
    Vector3 position;  // last rig position
    Ref<Rigidbody> carBody;
    float max = 0.5f;  // sideways pivot offset while steering
    float value = 0;  // current pivot target
    float minPivotMoveSpeed = 1, maxPivotMoveSpeed = 3;
    float pivotMoveSpeed = 0;
    Vector3 targetPivotPosition;  // local position of the outside camera
    std::string gameMode;
    Ref<GameObject> lobbyPlayer;  // the rig's parent in the outside view

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void CycleCamera();

    BC_MESSAGES(RG_CarCamera, {"CycleCamera", &RG_CarCamera::CycleCamera})

private:
    void ShowHelmetView(GameObject& vehicle);
    void ShowOutsideView();
    void Reparent(GameObject* parent);
    void SetInterior(bool on);
    float Throttle() const;
};

}  // namespace bc
