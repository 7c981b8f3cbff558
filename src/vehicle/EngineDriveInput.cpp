/*
 * Forwards each named axis read straight to the engine's input.
 */
#include "vehicle/EngineDriveInput.h"

#include "platform/input/Input.h"

namespace bc {

float EngineDriveInput::GetAxis(std::string_view name) const { return Input::GetAxis(name); }

}  // namespace bc
