#pragma once
// Feeds the virtual axes the gameplay vehicles read: the on-screen gas and
// reverse pedals and the steering arrows (mouse or touch), and the keyboard
// where no on-screen control is held, so one input path serves every device.
// Writes an axis only while one of its own controls is in use (and once on
// release), and stands aside while the autopilot drives.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class ArrowControl;

class OnScreenDriveControls : public Component {
public:
    Ref<ArrowControl> steeringArrow;  // either arrow of the pair: they share one value
    bool gasHeld = false;
    bool reverseHeld = false;

    void SetGas(bool held) { gasHeld = held; }
    void SetReverse(bool held) { reverseHeld = held; }
    void Update() override;

    // -1, 0 or 1 from the pedals, else the keyboard's ramped axis.
    static float Throttle(bool gas, bool reverse, float keyboard);
    // The arrows' shared value when they are off centre, else the keyboard's.
    static float Steering(float arrows, float keyboard);

private:
    // Whether an axis is written this frame: while in use, and on the frame it stops being so.
    static bool Feeds(bool inUse, bool& wasInUse);

    bool throttleInUse_ = false;
    bool steeringInUse_ = false;
};

}  // namespace bc
