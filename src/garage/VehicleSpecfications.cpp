/*
 * Seeds a vehicle's stored stages and tuning from its factory values when it awakes in the menu.
 * Each key is tested on its own, so a vehicle with some keys saved still gets the others filled
 * in.
 */
#include "garage/VehicleSpecfications.h"

#include "garage/GarageKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc {
namespace {
void IntIfAbsent(int vehicle, const char* suffix, int value) {
    const std::string key = GarageKeys::Of(vehicle, suffix);
    // A bought stage 2 stays 2 even where the factory value is 0, since the key already exists.
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
}
void FloatIfAbsent(int vehicle, const char* suffix, float value) {
    const std::string key = GarageKeys::Of(vehicle, suffix);
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetFloat(key, value);
}
}  // namespace

void VehicleSpecfications::Awake() {
    if (gameObject().scene().name() == "MainMenu") OriginalVehicleSpecifications();
}

void VehicleSpecfications::OriginalVehicleSpecifications() {
    vehicleOriginalSpecs = gameObject().GetComponent<SuspensionOffroadCar>();
    IntIfAbsent(VehicleID, "_EnginePower", EnginePower);
    IntIfAbsent(VehicleID, "_BrakePower", BrakePower);
    IntIfAbsent(VehicleID, "_GripPower", GripPower);
    const SuspensionOffroadCar* rig = vehicleOriginalSpecs.get();
    // Without a rig the stages are still seeded, but the tuning keys stay absent.
    if (!rig) return;
    FloatIfAbsent(VehicleID, "_WheelsRadius", rig->WheelsRadius);
    FloatIfAbsent(VehicleID, "_WheelsWidth", rig->WheelsWidth);
    FloatIfAbsent(VehicleID, "_SuspensionWidth", rig->SuspensionWidth);
    FloatIfAbsent(VehicleID, "_CentreHeight", rig->CenterHeight);
    FloatIfAbsent(VehicleID, "_Shocks", rig->AbsorbersOffset);
}

}  // namespace bc
