#pragma once
// The garage's upgrade panel, on the vehicle the garage shows: engine,
// brake and grip stages bought with coins, five tuning sliders that re-pose
// the running gear at once (saved by the save buttons), and the rows of
// wheel kits and colours, locked ones bought through their item locks.
// While the shown vehicle is locked nothing here buys, stores or fits: the
// keys in use would be those of the vehicle selected before it.
#include <vector>

#include "garage/WheelSelection.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bc {

class CoinsController;
class MainMenuGarage;
class SoundController;
class SuspensionOffroadCar;
class OffroadCarController;
class VehicleStats;

class VehicleUpgrades : public Component {
public:
    Ref<GameObject> Main_Bar, Upgrades_Bar, Tuning_Bar, Customization_Bar, Wheels_Bar;
    Ref<Slider> suspensionWidth, shocks, CentreHeight, WheelsWidth, WheelsRadius;
    float SuspensionWidth = 0, centreHeight = 0, AbsorbersOffset = 0, wheels_Radius = 1, wheels_Width = 1;
    Ref<GameObject> MotorPower_Slider, BrakePower_Slider, GripPower_Slider;  // stage bars (a Slider each)
    Ref<Text> Motor_Stage, Brake_Stage, Grip_Stage;
    Ref<Text> Engine_PriceText, Brake_PriceText, Grip_PriceText;
    Ref<GameObject> Engine_CoinIcon, Brake_CoinIcon, Grip_CoinIcon;
    // Disabled at the top stage, where there is nothing left to buy.
    Ref<Button> Engine_BuyBtn, Brake_BuyBtn, Grip_BuyBtn;
    std::vector<float> MotorPower, BrakingTorque, Grip;
    std::vector<int> MotorPower_Price, BrakePower_Price, GripPrice;
    Ref<GameObject> ColorSelectionMenu, WheelSelectionMenu;
    // The customisation tabs; the open one takes the standing-out colour.
    Ref<GameObject> ColorTab, WheelTab;
    Ref<GameObject> _NextBtn, Color_BuyBtn, Wheel_BuyBtn;
    int SelectedColor = 0, SelectedWheel = 0;
    std::vector<Color> colors;
    std::vector<Ref<Button>> colorButtons;  // each with an ItemsLockController
    std::vector<bc::WheelSelection> Wheels;
    std::vector<Ref<Button>> wheelButtons;  // each with an ItemsLockController
    Ref<SoundController> sound;
    Ref<MainMenuGarage> vehicleController;
    Ref<CoinsController> coins;
    Ref<VehicleStats> stats;  // the card of the vehicle on show

    void Start() override;

    void EnginePower(int level);
    void BrakePower(int level);
    void GripPower(int level);
    void Purchase_EnginePower();
    void Purchase_BrakePower();
    void Purchase_GripPower();

    void SuspensionValueChanged();
    void ShocksValueChanged();
    void CentreHeightValueChanged();
    void WheelsRadiusValueChanged();
    void WheelsWidthValueChanged();
    void SaveTuningSettings();
    void SaveWheelsSettings();
    void Deactive();

    void LoadAllData();
    void BackButtonPressed();
    void UpgradesButtonClicked();
    void TuningButtonClicked();
    void CustomizationButtonClicked();
    void WheelsButtonClicked();
    void ColorButtonPressed();
    void WheelButtonPressed();

    void WheelSelectionButtonPressed(int kit);
    void BuyWheel();
    void ColorSelectionButtonPressed(int index);
    void BuyColor();
    void UpdateColorButtons();

    // The garage shows another vehicle: a locked one gets no panel (nothing
    // in it would buy, store or fit), and the card shows the vehicle's own
    // name and figures from its stored stages either way.
    void ShowVehicle(int vehicle, bool locked);

private:
    enum class Kind { Engine, Brake, Grip };
    struct Stage {
        const std::vector<float>& values;
        const std::vector<int>& prices;
        Ref<GameObject>& bar;
        Ref<Text>& stageText;
        Ref<Text>& priceText;
        Ref<GameObject>& coinIcon;
        Ref<Button>& buy;
        const char* suffix;
    };
    Stage StageOf(Kind kind);
    void ShowStage(Kind kind, int level);
    void ApplyStage(Kind kind, int level);
    void Purchase(Kind kind);
    int Vehicle() const;
    bool ShownLocked() const;
    SuspensionOffroadCar* Rig() const;
    OffroadCarController* Car() const;
    void NoCoins();
    void HideWarning();
    void CoinsChanged();
    // A locked colour or kit left on show goes back to the stored choice.
    void PutBackColour();
    void PutBackWheel();
    void MarkTabs();
    void ShowStats(int vehicle);
};

}  // namespace bc
