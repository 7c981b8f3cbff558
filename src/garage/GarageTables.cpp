/*
 * Clamps upgrade stages, derives the tyre grip factor and finds vehicles by name.
 */
#include "garage/GarageTables.h"

namespace bc {

int UpgradeTable::Clamp(int stage) const {
    if (stage > lastStage()) stage = lastStage();
    // The low end is tested last, so an empty table, whose lastStage() is -1, gives 0.
    return stage < 0 ? 0 : stage;
}

float SidewaysGripAt(int stage, int stageCount) {
    if (stageCount <= 1 || stage <= 0) return 1.0f;
    const int last = stageCount - 1;
    // With 5 stages, stage 2 gives a share of 2 / 4 = 0.5 and a factor of 1.125.
    const float share = static_cast<float>(stage < last ? stage : last) / static_cast<float>(last);
    return 1.0f + (kTopStageSidewaysGrip - 1.0f) * share;
}

GarageVehicle GarageTables::VehicleNamed(const std::string& name) const {
    for (const GarageVehicle& v : vehicles)
        if (v.name == name) return v;
    GarageVehicle free;
    free.name = name;
    return free;
}

}  // namespace bc
