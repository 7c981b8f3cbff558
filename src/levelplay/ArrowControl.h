#pragma once
// One of a pair of on-screen steering arrows. The pair shares one steering
// value: a held arrow ramps it towards its DestinValue (full steer in about a
// third of a second), and after release it returns to straight ahead.
// Pressing one arrow stops the other.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class ArrowControl : public Component {
public:
    Ref<GameObject> InputController;  // not read by the arrows
    float value = 0;  // the shared steering value
    float DestinValue = 0;  // value while held: negative left, positive right
    bool Pressed = false;
    bool RecentReleased = false;  // returning to 0 after a release
    Ref<GameObject> TheOtherArrow;

    void FixedUpdate() override;

    void ButtonPressed();
    void ButtonReleased();
    void DisableAll();
    void SyncValue(float v);

    BC_MESSAGES(ArrowControl, {"ButtonPressed", &ArrowControl::ButtonPressed},
                {"ButtonReleased", &ArrowControl::ButtonReleased}, {"DisableAll", &ArrowControl::DisableAll})
};

}  // namespace bc
