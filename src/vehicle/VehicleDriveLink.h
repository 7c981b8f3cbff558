#pragma once
// What the level needs of a vehicle's drive controller: the centre-of-mass
// marker the chase camera follows, the brake-light objects, which input
// source it reads, and its engine sound (silenced while play stands still). The drive controller implements it; the level (and the
// autopilot) find it on the vehicle object.
#include <cstddef>

namespace bc {

class AudioSource;
class GameObject;
class Transform;

class VehicleDriveLink {
public:
    virtual ~VehicleDriveLink() = default;
    // Null when the vehicle has no marker.
    virtual Transform* CenterOfMassMarker() const = 0;
    // Entry `index` of the brake lights, or null.
    virtual GameObject* BrakeLight(std::size_t index) const = 0;
    // True: the drive reads the virtual axes (on-screen controls, the
    // autopilot); false: the keyboard's axes.
    virtual bool ReadsVirtualAxes() const = 0;
    virtual void SetReadsVirtualAxes(bool on) = 0;
    // Null for a vehicle without one.
    virtual AudioSource* EngineSound() const { return nullptr; }
};

}  // namespace bc
