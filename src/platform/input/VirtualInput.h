#pragma once
// Virtual axes and buttons that on-screen controls and the autopilot feed,
// read by the vehicle in its mobile input mode.
#include <string_view>

namespace bc::VirtualInput {

// -1 to 1; unknown names read 0, and every name while input is blocked
// (Input::SetBlocked).
float GetAxis(std::string_view name);
void SetAxis(std::string_view name, float value);
bool GetButton(std::string_view name);
void SetButton(std::string_view name, bool down);
void Reset();

}  // namespace bc::VirtualInput
