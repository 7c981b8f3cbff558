#pragma once
// Wheel kit models built in code: a tyre of the rig's outer radius, a rim
// of the kit's size and colour, optional lugs around the tread and spokes
// across the rim. The meshes are made once per kit and shared by copies.
#include <vector>

#include "garage/GarageTables.h"
#include "garage/WheelSelection.h"
#include "platform/core/Template.h"

namespace bc {

// The model sits in a wheel holder whose local z is the wheel's axle.
Template WheelKitTemplate(const WheelKitLook& look);

// One kit per look, each with a template for every wheel position.
std::vector<WheelSelection> BuildWheelKits(const std::vector<WheelKitLook>& looks);

}  // namespace bc
