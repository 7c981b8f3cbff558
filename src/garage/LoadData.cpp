/*
 * Copies the selected vehicle's stored choices onto the components of the vehicle now in the
 * level. LoadAllData drives it: stages first, then tuning, paint and wheel kit, each read from the
 * store under the vehicle's number. The number comes from "SelectedVehicleNum" and the components
 * from the controller's currentVehicle, so the two must mean the same vehicle. Both are looked up
 * afresh in each step, and a step whose component is absent does nothing.
 */
#include "garage/LoadData.h"

#include "garage/GarageKeys.h"
#include "garage/GarageTables.h"
#include "garage/TuningRanges.h"
#include "garage/VehicleColor.h"
#include "garage/WheelFitting.h"
#include "levelplay/GameplayController.h"
#include "levelplay/StoredIndex.h"
#include "platform/prefs/PlayerPrefs.h"
#include "vehicle/OffroadCarController.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc {
namespace {

bool Stored(int vehicle, const char* suffix) { return PlayerPrefs::HasKey(GarageKeys::Of(vehicle, suffix)); }

int Count(const std::vector<float>& table) { return static_cast<int>(table.size()); }

// A stage for a table, kept inside it.
float Entry(const std::vector<float>& table, int level) {
    if (level >= Count(table)) level = Count(table) - 1;
    // The table must not be empty: level would end at 0 and index past its end. The callers test
    // for that first.
    return table[level < 0 ? 0 : level];
}

}  // namespace

int LoadData::Vehicle() const {
    const GameplayController* gp = gpController.get();
    return static_cast<int>(StoredIndex::ReadChoice("SelectedVehicleNum", gp ? gp->Vehicles.size() : 0, false));
}

OffroadCarController* LoadData::Car() const {
    const GameplayController* gp = gpController.get();
    const GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    return vehicle ? vehicle->GetComponent<OffroadCarController>() : nullptr;
}

SuspensionOffroadCar* LoadData::Rig() const {
    const GameplayController* gp = gpController.get();
    const GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    return vehicle ? vehicle->GetComponent<SuspensionOffroadCar>() : nullptr;
}

void LoadData::EnginePower(int level) {
    if (OffroadCarController* car = Car(); car && !MotorPower.empty()) car->MotorPower = Entry(MotorPower, level);
}

void LoadData::BrakePower(int level) {
    if (OffroadCarController* car = Car(); car && !BrakingTorque.empty())
        car->BrakingTorque = Entry(BrakingTorque, level);
}

void LoadData::GripPower(int level) {
    // The grip stage acts on two components, and either is set without the other. Both clamp the
    // level the same way: with 5 entries, level 9 takes the last steering rate and the full
    // sideways factor of 1.25.
    if (Grip.empty()) return;
    if (SuspensionOffroadCar* rig = Rig()) rig->SteeringSpeed = Entry(Grip, level);
    if (OffroadCarController* car = Car()) car->SidewaysGrip = SidewaysGripAt(level, Count(Grip));
}

void LoadData::WheelsRadiusValueChanged() {
    SuspensionOffroadCar* rig = Rig();
    const int v = Vehicle();
    // The key is tested before the read. Otherwise whatever the store returns for an absent key
    // would be forced into the range and replace the factory radius.
    if (!rig || !Stored(v, "_WheelsRadius")) return;
    // The field is set before the call below, which takes no argument and so has to find the new
    // radius on the rig. A stored 1.8 arrives here as 1.5.
    rig->WheelsRadius =
        GarageKeys::ReadInRange(v, "_WheelsRadius", TuningRanges::kWheelsRadius.lo, TuningRanges::kWheelsRadius.hi);
    rig->DoWheelsRadiusWidth();
}

void LoadData::WheelsWidthValueChanged() {
    SuspensionOffroadCar* rig = Rig();
    const int v = Vehicle();
    if (!rig || !Stored(v, "_WheelsWidth")) return;
    rig->WheelsWidth =
        GarageKeys::ReadInRange(v, "_WheelsWidth", TuningRanges::kWheelsWidth.lo, TuningRanges::kWheelsWidth.hi);
    // Radius and width share this one call, so it runs twice when both are stored.
    rig->DoWheelsRadiusWidth();
}

void LoadData::SuspensionValueChanged() {
    SuspensionOffroadCar* rig = Rig();
    const int v = Vehicle();
    if (!rig || !Stored(v, "_SuspensionWidth")) return;
    rig->SuspensionWidth = GarageKeys::ReadInRange(v, "_SuspensionWidth", TuningRanges::kSuspensionWidth.lo,
                                                   TuningRanges::kSuspensionWidth.hi);
    rig->DoSuspensionWidth();
}

void LoadData::ShocksValueChanged() {
    SuspensionOffroadCar* rig = Rig();
    const int v = Vehicle();
    if (!rig || !Stored(v, "_Shocks")) return;
    rig->AbsorbersOffset = GarageKeys::ReadInRange(v, "_Shocks", TuningRanges::kShocks.lo, TuningRanges::kShocks.hi);
    // The shock offset is applied through the same call as the suspension width.
    rig->DoSuspensionWidth();
}

void LoadData::CentreHeightValueChanged() {
    SuspensionOffroadCar* rig = Rig();
    const int v = Vehicle();
    if (!rig || !Stored(v, "_CentreHeight")) return;
    rig->CenterHeight =
        GarageKeys::ReadInRange(v, "_CentreHeight", TuningRanges::kCentreHeight.lo, TuningRanges::kCentreHeight.hi);
    rig->DoCenterHeight();
}

void LoadData::Paint() {
    const GameplayController* gp = gpController.get();
    const GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    const VehicleColor* paint = vehicle ? vehicle->GetComponent<VehicleColor>() : nullptr;
    if (!paint || !paint->BodyMat) return;
    // Unlike the other steps, paint is set without testing for the key. Index 0 takes the
    // vehicle's own colour, and since ReadChoice also gives 0 for an empty palette, colors is not
    // indexed in that case.
    const int index = GarageKeys::ReadChoice(Vehicle(), "_SelectedColor", static_cast<int>(colors.size()));
    paint->BodyMat->SetColor("_DiffuseColor", index == 0 ? paint->OriginalColor : colors[index]);
}

void LoadData::WheelSelection() {
    SuspensionOffroadCar* rig = Rig();
    const int v = Vehicle();
    // The empty test is needed because ReadChoice answers 0 for an empty table, and wheels[0]
    // would then not exist. A stored choice outside the list fits kit 0, while an absent key
    // leaves the wheels as they are.
    if (!rig || wheels.empty() || !Stored(v, "_SelectedWheel")) return;
    FitWheelKit(*rig, wheels[GarageKeys::ReadChoice(v, "_SelectedWheel", static_cast<int>(wheels.size()))]);
}

void LoadData::LoadAllData() {
    const int v = Vehicle();
    // ReadIndex clamps here so that a stage outside the table is logged; Entry would clamp it
    // silently. For an empty table it gives 0, and the setter then leaves the car alone.
    if (Stored(v, "_EnginePower")) EnginePower(GarageKeys::ReadIndex(v, "_EnginePower", Count(MotorPower)));
    if (Stored(v, "_BrakePower")) BrakePower(GarageKeys::ReadIndex(v, "_BrakePower", Count(BrakingTorque)));
    if (Stored(v, "_GripPower")) GripPower(GarageKeys::ReadIndex(v, "_GripPower", Count(Grip)));
    WheelsRadiusValueChanged();
    WheelsWidthValueChanged();
    SuspensionValueChanged();
    ShocksValueChanged();
    CentreHeightValueChanged();
    Paint();
    WheelSelection();
}

}  // namespace bc
