#pragma once
// Sets a boolean of an animation state machine `Delay` seconds after it
// starts, and back to the opposite `Duration` seconds later (never, when
// `Duration` is 0 or less). Game time throughout.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/kits/Animator.h"

namespace bc {

class SetState : public Component {
public:
    Ref<Animator> Anim;
    float Duration = 3;  // seconds
    std::string boolStateName = "LookLeft";
    bool value = true;
    float Delay = 0;  // seconds

    BC_MESSAGES(SetState, {"Perform", &SetState::Perform}, {"TurnOff", &SetState::TurnOff})

    void Start() override { Invoke("Perform", Delay); }
    void Perform();
    void TurnOff();
};

}  // namespace bc
