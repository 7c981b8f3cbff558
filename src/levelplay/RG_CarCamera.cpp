/*
 * Switches the rig between an outside camera that trails the vehicle and a helmet camera inside
 * it. The button and the key only change cameraType; Update applies the matching view every frame.
 * For the outside view, FixedUpdate derives the wanted heading and the field of view from the
 * vehicle's motion, and LateUpdate eases the rig towards that heading. The two share
 * rotationVector.y. Without a car all three do nothing.
 */
#include "levelplay/RG_CarCamera.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualInput.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/BlurEffect.h"

namespace bc {
namespace {

constexpr std::size_t kPlayerArrowEntry = 2;
constexpr float kReversingSpeed = -0.5f;  // forward speed (units/s) that counts as backing up

void SetActive(const Ref<Camera>& camera, bool on) {
    if (Camera* c = camera.get()) c->gameObject().SetActive(on);
}

Event<>& EventOf(EventTrigger& trigger, EventTriggerType type) {
    switch (type) {
        case EventTriggerType::PointerUp:
            return trigger.pointerUp;
        case EventTriggerType::PointerEnter:
            return trigger.pointerEnter;
        case EventTriggerType::PointerExit:
            return trigger.pointerExit;
        case EventTriggerType::PointerClick:
            return trigger.pointerClick;
        case EventTriggerType::PointerDown:
            // PointerDown leaves the switch and shares the final return with any value that has no
            // case.
            break;
    }
    return trigger.pointerDown;
}

}  // namespace

void RG_CarCamera::Start() {
    mobile = true;
    findCameraButton = true;
    Log::Info("Find camera input....True");

    Scene& scene = gameObject().scene();
    if (!interiorCameraComponents.empty()) {
        // The rig counts on a slot for the player arrow; a shorter list grows to hold it.
        if (interiorCameraComponents.size() <= kPlayerArrowEntry)
            interiorCameraComponents.resize(kPlayerArrowEntry + 1);
        // Whatever the list held in this slot is replaced by the arrow.
        interiorCameraComponents[kPlayerArrowEntry] = scene.Find("Player Arrow");
    }

    if (findCameraButton) {
        if (GameObject* button = scene.Find("Camera Switch Button")) {
            Log::Info("Camera find... " + button->name);
            EventTrigger* trigger = button->GetComponent<EventTrigger>();
            if (!trigger) trigger = &button->AddComponent<EventTrigger>();
            // The listener goes through a Ref at each press instead of a bare `this`, and does
            // nothing when the Ref yields null.
            EventOf(*trigger, switchCameraEvent).AddListener([rig = Ref<RG_CarCamera>(this)] {
                if (RG_CarCamera* r = rig.get()) r->CycleCamera();
            });
        }
    }

    // The parent has to be read here: once Update runs, the outside view moves the rig under
    // lobbyPlayer and the link to the vehicle is lost.
    if (!car) {
        if (Transform* parent = transform().parent()) car = &parent->gameObject();
    }
    if (!carBody)
        if (GameObject* vehicle = car.get()) carBody = vehicle->GetComponent<Rigidbody>();
}

void RG_CarCamera::CycleCamera() {
    cameraType = cameraType == CameraType::CarCamera ? CameraType::HelmetCamera : CameraType::CarCamera;
}

void RG_CarCamera::Reparent(GameObject* parent) {
    Transform* wanted = parent ? &parent->transform() : nullptr;
    // The views ask for their parent every frame, so SetParent is called only when it differs.
    if (transform().parent() != wanted) transform().SetParent(wanted);
}

void RG_CarCamera::SetInterior(bool on) {
    for (const Ref<GameObject>& entry : interiorCameraComponents)
        if (GameObject* o = entry.get()) o->SetActive(on);
    // The loop has just switched the arrow along with the rest; this turns it the other way. With
    // `on` true, entries 0 and 1 end up active and entry 2 hidden.
    if (interiorCameraComponents.size() > kPlayerArrowEntry)
        if (GameObject* arrow = interiorCameraComponents[kPlayerArrowEntry].get()) arrow->SetActive(!on);
}

void RG_CarCamera::ShowHelmetView(GameObject& vehicle) {
    // The old camera goes off before the new one comes on, so the two are not active together;
    // ShowOutsideView keeps the same order.
    SetActive(carCamera, false);
    Reparent(&vehicle);
    SetActive(helmetCamera, true);
    SetInterior(true);
    // The screens blur the outside camera's picture (pause, result): the
    // inside view shows what the outside one would.
    const Camera* outside = carCamera.get();
    const Camera* inside = helmetCamera.get();
    const BlurEffect* outsideBlur = outside ? outside->gameObject().GetComponent<BlurEffect>() : nullptr;
    BlurEffect* insideBlur = inside ? inside->gameObject().GetComponent<BlurEffect>() : nullptr;
    if (outsideBlur && insideBlur && insideBlur->enabled() != outsideBlur->enabled())
        insideBlur->SetEnabled(outsideBlur->enabled());
}

void RG_CarCamera::ShowOutsideView() {
    SetActive(helmetCamera, false);
    Reparent(lobbyPlayer.get());
    SetActive(carCamera, true);
    SetInterior(false);
}

void RG_CarCamera::Update() {
    GameObject* vehicle = car.get();
    if (!vehicle) return;
    if (cameraType == CameraType::HelmetCamera) ShowHelmetView(*vehicle);
    else ShowOutsideView();
    // Read after the view was applied, so a key press shows from the next Update on.
    if (Input::GetKeyDown(cameraSwitchKey)) CycleCamera();
}

float RG_CarCamera::Throttle() const { return mobile ? VirtualInput::GetAxis("Vertical") : Input::GetAxis("Vertical"); }

void RG_CarCamera::FixedUpdate() {
    GameObject* vehicle = car.get();
    if (!vehicle || cameraType != CameraType::CarCamera) return;
    const Transform& t = vehicle->transform();
    const Vector3 velocity = carBody ? carBody->velocity() : Vector3::zero();
    const float forwardSpeed = t.InverseTransformDirection(velocity).z;

    const float yaw = t.eulerAngles().y;
    // The camera swings round only when the vehicle really rolls backwards and the throttle is at
    // exactly -1; braking from forward speed does not turn it. At yaw 30 the wanted heading
    // becomes 210, which puts the rig in front of the car, looking back.
    rotationVector.y = (forwardSpeed < kReversingSpeed && Throttle() == -1.0f) ? yaw + 180 : yaw;

    if (Camera* camera = carCamera.get())
        camera->fieldOfView = DefaultFOV + velocity.Magnitude() * zoomRatio * Time::fixedDeltaTime();
}

void RG_CarCamera::LateUpdate() {
    GameObject* vehicle = car.get();
    if (!vehicle || cameraType != CameraType::CarCamera) return;
    const Transform& t = vehicle->transform();
    Transform& rig = transform();
    const float dt = Time::deltaTime();

    // LerpAngle takes the short way round: from 350 to 10 degrees with a factor of 0.1 it gives
    // 352, not 316.
    const float yaw = Mathf::LerpAngle(rig.eulerAngles().y, rotationVector.y, rotationDamping * dt);
    const float rigHeight = Mathf::Lerp(rig.position().y, t.position().y + height, heightDamping * dt);
    // Steps back from the vehicle along the eased yaw: at yaw 0 the rig sits `distance` behind it
    // on z. The height that comes with this is overwritten by the eased one on the next line.
    position = t.position() - Quaternion::Euler(0, yaw, 0) * Vector3::forward() * distance;
    position.y = rigHeight;
    rig.SetPosition(position);
    rig.LookAt(t.position());

    const float steer = Input::GetAxis("Horizontal");
    if (steer > 0) {
        value = -max;
        // Steering holds the pivot speed at its minimum. After release it climbs from there
        // towards the maximum, so the camera's return to the centre begins at the minimum speed.
        pivotMoveSpeed = minPivotMoveSpeed;
    } else if (steer < 0) {
        value = max;
        pivotMoveSpeed = minPivotMoveSpeed;
    } else {
        value = 0;
        pivotMoveSpeed = Mathf::Lerp(pivotMoveSpeed, maxPivotMoveSpeed, dt);
    }
    targetPivotPosition.x = Mathf::Lerp(targetPivotPosition.x, value, pivotMoveSpeed * dt);
    // The offset is the outside camera's place on the rig; a camera that
    // does not ride on the rig (a chase camera of its own) keeps its place.
    if (Camera* camera = carCamera.get())
        if (camera->transform().parent() == &rig) camera->transform().SetLocalPosition(targetPivotPosition);
}

}  // namespace bc
