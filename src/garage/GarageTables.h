#pragma once
// The garage's price lists and effect tables, shared by the menu's garage and
// the gameplay loader so that a stage bought in one is the same stage in the
// other. Filled from content/garage/garage.json by the scene builders.
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace bc {

// One upgrade: the effect per stage and the price of reaching each stage
// (entry 0 is the factory stage and never charged).
struct UpgradeTable {
    std::vector<float> values;
    std::vector<int> prices;

    int lastStage() const { return static_cast<int>(values.size()) - 1; }
    // The stage kept inside the table; a stage past either end is moved in.
    int Clamp(int stage) const;
};

// What a wheel kit looks like; the tyre keeps the rig's outer radius so the
// drawn wheel always matches the collider.
struct WheelKitLook {
    std::string name;
    float width = 0.3f;  // metres at wheel-width factor 1
    float rimRadius = 0.24f;  // metres; the rest of the radius is rubber
    Color rimColor = Color::gray();
    int treadBlocks = 0;  // lugs around the tyre (0 = a smooth tyre)
    float treadDepth = 0.03f;  // metres the lugs stand proud
    int spokes = 0;  // bars across the rim's face
    int price = 0;  // coins; 0 or less is free
};

// A garage vehicle's factory stages and what unlocks it.
struct GarageVehicle {
    std::string name;  // the vehicle file's name
    int engine = 0, brake = 0, grip = 0;
    int levelRequired = 0;
    int adsRequired = 0;
};

// Besides the visible steering rate, each grip stage widens the tyres'
// sideways grip (OffroadCarController::SidewaysGrip) by an even step, up to
// this factor at the top stage, so a bought stage corners better.
inline constexpr float kTopStageSidewaysGrip = 1.25f;
// The factor at `stage` of a grip table of `stageCount` stages (1 at stage 0,
// and for a table of one stage); a stage past either end is moved in.
float SidewaysGripAt(int stage, int stageCount);

struct GarageTables {
    UpgradeTable engine;  // drive torque (OffroadCarController::MotorPower)
    UpgradeTable brake;  // brake torque (OffroadCarController::BrakingTorque)
    UpgradeTable grip;  // visible steering rate (SuspensionOffroadCar::SteeringSpeed)
    std::vector<Color> palette;  // entry 0 stands for each vehicle's own colour
    std::vector<int> palettePrices;  // same length as the palette
    std::vector<WheelKitLook> kits;
    std::vector<GarageVehicle> vehicles;  // in garage order: list position i is vehicle number i

    // The vehicle's entry, or a free one at stage 0 when the table has none.
    GarageVehicle VehicleNamed(const std::string& name) const;
};

}  // namespace bc
