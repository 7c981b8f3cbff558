/*
 * Keeps a camera on a sphere around its target, turning by itself until a drag takes over. Pointer
 * handlers only record positions and set or clear isDrag; LateUpdate reads that flag, changes yaw
 * x and pitch y, and rebuilds the pose from them. Update refreshes the area that OnDrag tests, and
 * a second finger ends the drag. As isDrag is static, a drag on one camera stops the self-rotation
 * of the others too.
 */
#include "cameras/RG_RotateAround.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Rigidbody.h"

namespace bc {
namespace {

constexpr float kTouchFactor = 0.008f;
constexpr float kMouseFactor = 0.02f;
constexpr float kMinFlickPixels = 5;  // both travels must reach this for the short delay
constexpr float kReleaseDelay = 0.01f;  // seconds a flick keeps dragging

}  // namespace

bool RG_RotateAround::isDrag = false;
bool RG_RotateAround::isMousePressed = false;

void RG_RotateAround::Start() {
    isDrag = false;
    const Vector3 angles = transform().eulerAngles();
    x = angles.y;
    // Euler angles read in [0, 360): a camera tilted up starts at a small negative pitch.
    y = angles.x > 180 ? angles.x - 360 : angles.x;
    // Keeps physics from turning a camera whose rotation is set here.
    if (Rigidbody* body = gameObject().GetComponent<Rigidbody>()) body->SetFreezeRotation(true);
    if (GameObject* t = target.get()) {
        rotation = Quaternion::Euler(y, x, 0);
        position = rotation * Vector3{0, 0, -distance} + t->transform().position();
        transform().SetPositionAndRotation(position, rotation);
    }
}

void RG_RotateAround::Update() {
    const int w = Screen::width();
    const int h = Screen::height();
    // On a 1920 x 1080 screen the four values are 960, 120, 860 and 980.
    isInMotionStartingArea = {static_cast<float>(w / 2), 120, static_cast<float>(w / 2 - 100),
                              static_cast<float>(h - 100)};
    if (Input::touchCount() >= 2) isDrag = false;
}

Vector2 RG_RotateAround::PointerPosition() const {
    return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition();
}

void RG_RotateAround::OnPointerDown(const PointerEventData&) {
    mouseDownPosition = PointerPosition();
    isMousePressed = true;
}

void RG_RotateAround::OnDrag(const PointerEventData& data) {
    // Leaving the area does not end a running drag; events outside it just cannot start one.
    if (!isInMotionStartingArea.Contains(data.position)) return;
    // A release still pending from the previous drag would otherwise end this one.
    CancelInvoke("ReleaseTimer");
    counter = 0;
    isDrag = true;
}

void RG_RotateAround::OnPointerUp(const PointerEventData&) {
    isMousePressed = false;
    mouseUpPosition = PointerPosition();
    xMouseMoved = mouseUpPosition.x - mouseDownPosition.x;
    yMouseMoved = mouseUpPosition.y - mouseDownPosition.y;
    // Both axes must pass the limit: a release 40 pixels across and 3 up ends the drag at once,
    // while 6 and 6 goes through the timer.
    if (Mathf::Abs(xMouseMoved) >= kMinFlickPixels && Mathf::Abs(yMouseMoved) >= kMinFlickPixels)
        InvokeRepeating("ReleaseTimer", kReleaseDelay, kReleaseDelay);
    else isDrag = false;
}

void RG_RotateAround::ReleaseTimer() {
    // Adds whole frame times, so at 0.016 s a frame the first call already exceeds the delay and
    // ends the drag.
    counter += Time::deltaTime();
    if (counter > kReleaseDelay) {
        isDrag = false;
        CancelInvoke("ReleaseTimer");
    }
}

Vector2 RG_RotateAround::TouchMoved() {
    if (Input::touchCount() == 0) {
        // Forgetting the finger matters because a later touch may reuse its id and would then seem
        // to jump from the old place.
        lastTouchId_ = -1;
        return {};
    }
    const Touch& touch = Input::GetTouch(0);
    const Vector2 moved = touch.fingerId == lastTouchId_ ? touch.position - lastTouch_ : Vector2{};
    lastTouch_ = touch.position;
    lastTouchId_ = touch.fingerId;
    return moved;
}

void RG_RotateAround::LateUpdate() {
    // Read every frame so a drag starts from where the pointer is, not where it last was.
    const Vector2 mouseMoved = mouse_.Read();
    const Vector2 touchMoved = TouchMoved();
    GameObject* t = target.get();
    if (!t) return;

    if (isDrag) {
        if (Input::touchCount() > 0) {
            x += touchMoved.x * xSpeed * kTouchFactor;
            y += touchMoved.y * ySpeed * -kTouchFactor;
        } else {
            // At xSpeed 250 a 10-pixel mouse move reads 1 and turns 5 degrees; the touch branch
            // takes raw pixels, so 10 of them turn 20.
            x += mouseMoved.x * xSpeed * kMouseFactor;
            y -= mouseMoved.y * ySpeed * kMouseFactor;
        }
    } else {
        // The default values give 5 degrees per second.
        x += rotationSpeed * Time::deltaTime() * xSpeedRotation * kMouseFactor;
    }

    // Wraps before clamping, so a pitch of 370 is treated as 10 and not pushed to the upper limit.
    if (y < -360) y += 360;
    if (y > 360) y -= 360;
    y = Mathf::Clamp(y, yMinLimit, yMaxLimit);

    rotation = Quaternion::Euler(y, x, 0);
    position = rotation * Vector3{0, 0, -distance} + t->transform().position();
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace bc
