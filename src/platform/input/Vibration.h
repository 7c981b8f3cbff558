#pragma once
// The device's vibration: the game asks for one short buzz (a knocked cone)
// and whatever motor the platform has answers it; the window drives a
// connected gamepad's rumble. Every request is counted, so a run without a
// motor (headless, tests) can still tell that the game asked.
namespace bc::Vibration {

// One short buzz.
void Vibrate();
// Requests since the last Reset.
int Requests();

// The platform's motor; null (the default) leaves requests only counted.
using Motor = void (*)(void* owner);
void SetMotor(Motor motor, void* owner);
// Forgets the count (not the motor).
void Reset();

}  // namespace bc::Vibration
