#pragma once
// An orbit camera that circles its target by itself and can be turned by
// dragging on the right half of the screen (the main menu's backdrop). The
// drag state is shared by all orbit cameras.
#include "cameras/MouseAxes.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Rect.h"

namespace bc {

class RG_RotateAround : public Component, public PointerHandler {
public:
    Ref<GameObject> target;
    float distance = 10;
    float xSpeed = 250, ySpeed = 120;  // drag sensitivity; menus set xSpeed 0 behind panels
    float xSpeedRotation = 250;  // self-rotation factor
    float yMinLimit = -20, yMaxLimit = 80;  // pitch limits, degrees
    float rotationSpeed = 1;  // self-rotation speed
    float x = 0, y = 0;  // yaw and pitch, degrees
    float xx = 0, yy = 0;
    Vector3 position;
    Quaternion rotation;
    static bool isDrag, isMousePressed;
    float counter = 0;  // seconds since the drag ended
    Vector2 mouseUpPosition, mouseDownPosition;  // pixels, origin bottom left
    float xMouseMoved = 0, yMouseMoved = 0;
    Rect isInMotionStartingArea;  // where a drag may start, recomputed each frame

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    // Scheduled every 0.01 s after a real drag, so a flick ends a moment later.
    void ReleaseTimer();

    BC_MESSAGES(RG_RotateAround, {"ReleaseTimer", &RG_RotateAround::ReleaseTimer})

private:
    Vector2 PointerPosition() const;
    Vector2 TouchMoved();
    MouseAxes mouse_;
    Vector2 lastTouch_;
    int lastTouchId_ = -1;
};

}  // namespace bc
