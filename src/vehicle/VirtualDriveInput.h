#pragma once
// The virtual axes that the on-screen pedals and steering feed.
#include "vehicle/DriveInput.h"

namespace bc {

class VirtualDriveInput final : public DriveInput {
public:
    float GetAxis(std::string_view name) const override;
};

}  // namespace bc
