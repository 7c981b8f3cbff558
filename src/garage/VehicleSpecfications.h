#pragma once
// A garage vehicle's factory values: its paint, its body material and its
// factory upgrade stages; its own rig holds the factory tuning. When the
// menu scene builds the vehicle it writes these into the vehicle's keys,
// but only into keys that hold nothing yet, so what the player bought and
// saved is kept across visits of the menu.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace bc {

class SuspensionOffroadCar;

class VehicleSpecfications : public Component {
public:
    int VehicleID = 0;  // the vehicle's place in the shared vehicle list
    Color OriginalColor = Color::white();
    std::shared_ptr<Material> BodyMat;
    int EnginePower = 0, BrakePower = 0, GripPower = 0;  // factory stages
    Ref<SuspensionOffroadCar> vehicleOriginalSpecs;

    void Awake() override;
    void OriginalVehicleSpecifications();
};

}  // namespace bc
