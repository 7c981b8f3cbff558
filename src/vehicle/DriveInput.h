#pragma once
// Where the drive controller reads the player's throttle ("Vertical") and
// steering ("Horizontal"), each from -1 to 1.
#include <string_view>

namespace bc {

class DriveInput {
public:
    virtual ~DriveInput() = default;
    virtual float GetAxis(std::string_view name) const = 0;
};

}  // namespace bc
