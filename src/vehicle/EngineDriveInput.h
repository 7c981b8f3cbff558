#pragma once
// Keyboard and game-controller axes of the engine's input.
#include "vehicle/DriveInput.h"

namespace bc {

class EngineDriveInput final : public DriveInput {
public:
    float GetAxis(std::string_view name) const override;
};

}  // namespace bc
