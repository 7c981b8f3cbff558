/*
 * Looks up garage stages and vehicles so that unknown ones still give a usable answer.
 */
#include "garage/GarageTables.h"

namespace bc {

int UpgradeTable::Clamp(int stage) const {
    // The upper end goes first: an empty table has lastStage -1, which the next line lifts to 0.
    if (stage > lastStage()) stage = lastStage();
    return stage < 0 ? 0 : stage;
}

GarageVehicle GarageTables::VehicleNamed(const std::string& name) const {
    for (const GarageVehicle& v : vehicles)
        if (v.name == name) return v;
    GarageVehicle free;
    free.name = name;
    return free;
}

}  // namespace bc
