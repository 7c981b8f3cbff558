/*
 * Each request raises the shared count and then calls the motor, if one is set, directly on the
 * caller's thread.
 */
#include "platform/input/Vibration.h"

namespace bc::Vibration {
namespace {
struct State {
    int requests = 0;
    Motor motor = nullptr;
    void* owner = nullptr;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Vibrate() {
    State& s = state();
    ++s.requests;
    if (s.motor) s.motor(s.owner);
}

int Requests() { return state().requests; }

// The owner is kept as a bare pointer, so it must stay usable by the motor until another call
// replaces it.
void SetMotor(Motor motor, void* owner) {
    state().motor = motor;
    state().owner = owner;
}

void Reset() { state().requests = 0; }

}  // namespace bc::Vibration
