#pragma once
// The garage's vehicle selection: every vehicle of the game stands on the
// stage, one shown at a time, stepped with next and previous. Showing an
// unlocked vehicle selects it and loads its stages, tuning and wheel kit
// into the upgrade panel; a locked one shows what unlocks it and hides the
// play button.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class LockController;
class SuspensionOffroadCar;
class VehicleSpecfications;
class VehicleUpgrades;

class MainMenuGarage : public Component {
public:
    Ref<GameObject> MainMenu, VehicleSelection, LevelSelection, BlackOut;
    int VehicleIndex = 0;
    Ref<SuspensionOffroadCar> currentVehicle;
    std::vector<Ref<GameObject>> Vehicles;  // in the shared vehicle order
    Ref<GameObject> NextBtn, PrevBtn, MainCamera;
    Ref<Text> LevelRequiredText, AdsRequiredText;
    Ref<GameObject> VideoAdButton, PlayButton, LockButton;
    Ref<VehicleUpgrades> upgrades;
    // Shown a while when the padlock of a locked vehicle is pressed: what
    // unlocks it (a vehicle has no price; levels unlock it).
    Ref<GameObject> LockNotice;
    Ref<Text> LockNoticeText;
    // The card holding the lock display (padlock, requirement, video), shown
    // only with a locked vehicle.
    Ref<GameObject> LockDisplay;
    // The game's number of levels, for "Coming Soon" while the store has not
    // been given "TotalLevels" yet (a fresh install before the level panel).
    int LevelCount = 0;

    void Start() override;
    void VehicleDisplay();
    void Nextclick();
    void PrevClick();
    void VehicleLockController(int index);
    void Back();
    void BackToVehicleSelection();
    void PlayClick();
    void LockButtonPressed();

    // The stored choice, kept inside the vehicle list.
    int SelectedVehicle() const;
    bool ShownVehicleLocked() const;
    VehicleSpecfications* ShownSpecifications() const;
    VehicleSpecfications* SelectedSpecifications() const;

private:
    void SetBlur(bool on);
    // Needs more levels than the game has yet.
    bool ComingSoon(const LockController& lock) const;
    int count() const { return static_cast<int>(Vehicles.size()); }
};

}  // namespace bc
