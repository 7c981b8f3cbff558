/*
 * Start queues Perform, which in turn queues TurnOff; without an animator the chain still runs but
 * changes nothing.
 */
#include "menus/SetState.h"

namespace bc {

void SetState::Perform() {
    if (Animator* a = Anim.get()) a->SetBool(boolStateName, value);
    if (Duration > 0) Invoke("TurnOff", Duration);
}

void SetState::TurnOff() {
    if (Animator* a = Anim.get()) a->SetBool(boolStateName, !value);
}

}  // namespace bc
