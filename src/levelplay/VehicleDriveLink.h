#pragma once
// What the level needs of a vehicle's drive controller: the centre-of-mass
// marker the chase camera follows and the brake-light objects. The drive
// controller implements it; the level finds it on the vehicle object.
#include <cstddef>

namespace bc {

class GameObject;
class Transform;

class VehicleDriveLink {
public:
    virtual ~VehicleDriveLink() = default;
    // Null when the vehicle has no marker.
    virtual Transform* CenterOfMassMarker() const = 0;
    // Entry `index` of the brake lights, or null.
    virtual GameObject* BrakeLight(std::size_t index) const = 0;
};

}  // namespace bc
