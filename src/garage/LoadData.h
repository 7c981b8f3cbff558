#pragma once
// Equips the level's vehicle with what the garage stored for it: engine,
// brake and grip stages, the five tuning values, the paint and the wheel
// kit, from the same tables the garage sells from. Keys the garage never
// wrote leave the vehicle's own factory values; stored values outside
// their table or slider range are moved back in, with a log line.
#include <vector>

#include "garage/WheelSelection.h"
#include "levelplay/VehicleLoaderLink.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace bc {

class GameplayController;
class OffroadCarController;
class SuspensionOffroadCar;

class LoadData : public Component, public VehicleLoaderLink {
public:
    Ref<GameplayController> gpController;
    std::vector<float> MotorPower, BrakingTorque, Grip;  // per stage
    std::vector<bc::WheelSelection> wheels;
    std::vector<Color> colors;  // entry 0 is the vehicle's own colour, never read from here

    void LoadAllData() override;

    void EnginePower(int level);
    void BrakePower(int level);
    void GripPower(int level);
    void WheelsRadiusValueChanged();
    void WheelsWidthValueChanged();
    void SuspensionValueChanged();
    void ShocksValueChanged();
    void CentreHeightValueChanged();
    void WheelSelection();
    void Paint();

private:
    int Vehicle() const;
    OffroadCarController* Car() const;
    SuspensionOffroadCar* Rig() const;
};

}  // namespace bc
