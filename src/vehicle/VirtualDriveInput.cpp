/*
 * Forwards each axis query unchanged to VirtualInput and keeps no state.
 */
#include "vehicle/VirtualDriveInput.h"

#include "platform/input/VirtualInput.h"

namespace bc {

float VirtualDriveInput::GetAxis(std::string_view name) const { return VirtualInput::GetAxis(name); }

}  // namespace bc
