/*
 * Turns presses and slider moves in the garage into changes on the vehicle on show, and keeps the
 * lasting ones in PlayerPrefs under per-vehicle keys. Stage upgrades share one path: Purchase pays
 * and stores the next level, ShowStage redraws the row and ApplyStage writes the value to the car.
 * Sliders pass through their ValueChanged handlers into a field and the rig, and are stored when a
 * save method runs. Wheel kits and colours are put on first and stored once their lock is found
 * open. LoadAllData replays the stored stages, sliders and wheel kit through the same methods.
 */
#include "garage/VehicleUpgrades.h"

#include <string>

#include "garage/CoinPurse.h"
#include "garage/GarageKeys.h"
#include "garage/GarageTables.h"
#include "garage/ItemsLockController.h"
#include "garage/MainMenuGarage.h"
#include "garage/UI_ColorApply.h"
#include "garage/VehicleSpecfications.h"
#include "garage/VehicleStats.h"
#include "garage/WheelFitting.h"
#include "levelplay/CoinsController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "progress/Balance.h"
#include "progress/SoundController.h"
#include "vehicle/OffroadCarController.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc {
namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}

// Gives null for an index outside the row, an empty button or a button without a lock. The
// selection methods take null as "not locked", the buy methods as "nothing to buy".
ItemsLockController* LockOf(const std::vector<Ref<Button>>& buttons, int index) {
    if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
    const Button* b = buttons[index].get();
    ItemsLockController* lock = b ? b->gameObject().GetComponent<ItemsLockController>() : nullptr;
    // The row may never have been on screen: read the lock from the store.
    if (lock) lock->Refresh();
    return lock;
}

// Clamps to the slider's own range and redraws it. The matching ValueChanged handler is not called
// from here, so LoadAllData calls the handlers itself afterwards.
void SetSliderValue(const Ref<Slider>& slider, float value) {
    if (Slider* s = slider.get()) {
        s->value = value < s->minValue ? s->minValue : value > s->maxValue ? s->maxValue : value;
        s->UpdateVisuals();
    }
}

// With no slider wired up the fallback comes back; the handlers pass their current field, so the
// last value stays in force.
float SliderValue(const Ref<Slider>& slider, float fallback) {
    const Slider* s = slider.get();
    return s ? s->value : fallback;
}

// Each item button's "Chosen" ring marks the stored choice of its row.
void MarkChosen(const std::vector<Ref<Button>>& buttons, int chosen) {
    // Rings are switched off as well as on, so the old mark goes when the choice moves. An index
    // that matches no button clears the whole row.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (const Button* b = buttons[i].get())
            if (Transform* ring = b->transform().Find("Chosen"))
                ring->gameObject().SetActive(static_cast<int>(i) == chosen);
}

// The open tab takes the standing-out (secondary) colour of the theme, its
// caption too; the other one the main colour.
void MarkTab(const Ref<GameObject>& tab, bool open) {
    GameObject* t = tab.get();
    if (!t) return;
    const auto role = open ? UI_ColorApply::ContentType::Secondary : UI_ColorApply::ContentType::Main;
    if (auto* apply = t->GetComponent<UI_ColorApply>()) apply->Type = role;
    if (Transform* caption = t->transform().Find("Text"))
        if (auto* apply = caption->gameObject().GetComponent<UI_ColorApply>()) apply->Type = role;
}

// Switches off the object that holds the slider, so whatever else sits under that parent
// disappears with it.
void HideParent(const Ref<Slider>& slider) {
    if (Slider* s = slider.get())
        if (GameObject* p = s->gameObject().parent()) p->SetActive(false);
}

}  // namespace

// The index used in the store keys. It is the selected vehicle, which can differ from the one on
// show while a locked one is being looked at; without a garage it falls back to 0.
int VehicleUpgrades::Vehicle() const {
    const MainMenuGarage* garage = vehicleController.get();
    return garage ? garage->SelectedVehicle() : 0;
}

bool VehicleUpgrades::ShownLocked() const {
    const MainMenuGarage* garage = vehicleController.get();
    return garage && garage->ShownVehicleLocked();
}

SuspensionOffroadCar* VehicleUpgrades::Rig() const {
    const MainMenuGarage* garage = vehicleController.get();
    return garage ? garage->currentVehicle.get() : nullptr;
}

// The car controller is looked up on the same object as the rig, so there is none while no vehicle
// is present.
OffroadCarController* VehicleUpgrades::Car() const {
    const SuspensionOffroadCar* rig = Rig();
    return rig ? rig->gameObject().GetComponent<OffroadCarController>() : nullptr;
}

void VehicleUpgrades::Start() {
    // Runs before the lock check, so the colour buttons get their tints even if the vehicle on
    // show is locked.
    UpdateColorButtons();
    if (ShownLocked()) return;
    const int v = Vehicle();
    EnginePower(GarageKeys::ReadIndex(v, "_EnginePower", static_cast<int>(MotorPower.size())));
    BrakePower(GarageKeys::ReadIndex(v, "_BrakePower", static_cast<int>(BrakingTorque.size())));
    GripPower(GarageKeys::ReadIndex(v, "_GripPower", static_cast<int>(Grip.size())));
}

// Gathers the members of one upgrade row so that showing, applying and buying are written once for
// all three. The result holds references into this component, not copies, and must not outlive it.
// The order in the braces has to follow the fields of Stage.
VehicleUpgrades::Stage VehicleUpgrades::StageOf(Kind kind) {
    switch (kind) {
        case Kind::Engine:
            return {MotorPower,       MotorPower_Price, MotorPower_Slider, Motor_Stage,
                    Engine_PriceText, Engine_CoinIcon,  Engine_BuyBtn,     "_EnginePower"};
        case Kind::Brake:
            return {BrakingTorque,   BrakePower_Price, BrakePower_Slider, Brake_Stage,
                    Brake_PriceText, Brake_CoinIcon,   Brake_BuyBtn,      "_BrakePower"};
        case Kind::Grip:
        default:
            return {Grip,           GripPrice,     GripPower_Slider, Grip_Stage,
                    Grip_PriceText, Grip_CoinIcon, Grip_BuyBtn,      "_GripPower"};
    }
}

// Draws a row for a level counted from 0, clamped to the values table. With four values and four
// prices, level 1 reads "Stage 2" and shows prices[2]; level 3 reads "Stage 4" and "Maxed Out",
// with the coin hidden and the button disabled.
void VehicleUpgrades::ShowStage(Kind kind, int level) {
    const Stage s = StageOf(kind);
    if (s.values.empty()) return;
    const int last = static_cast<int>(s.values.size()) - 1;
    if (level > last) level = last;
    if (level < 0) level = 0;
    if (GameObject* bar = s.bar.get())
        if (Slider* slider = bar->GetComponent<Slider>()) {
            // The bar gets the raw table value, not a share of the top, so its minimum and maximum
            // have to be set in the units of that table.
            slider->value = s.values[level];
            slider->UpdateVisuals();
        }
    if (Text* t = s.stageText.get()) t->text = "Stage " + std::to_string(level + 1);
    // A next stage needs both a value and a price. With four values but three prices, level 2
    // already counts as the last one on sale.
    const bool more = level < last && level + 1 < static_cast<int>(s.prices.size());
    if (Text* t = s.priceText.get()) t->text = more ? std::to_string(s.prices[level + 1]) : "Maxed Out";
    Show(s.coinIcon, more);
    if (Button* b = s.buy.get()) b->interactable = more;
}

// Writes the stage to the vehicle now present and stores nothing. Without a vehicle it does
// nothing, so the stage has to be applied again once there is one.
void VehicleUpgrades::ApplyStage(Kind kind, int level) {
    const Stage s = StageOf(kind);
    if (s.values.empty()) return;
    const int last = static_cast<int>(s.values.size()) - 1;
    const float value = s.values[level < 0 ? 0 : level > last ? last : level];
    // The Grip table holds steering speeds. The tyres' sideways factor is worked out apart from
    // it, from the level and the number of stages, which is last + 1.
    if (kind == Kind::Grip) {
        if (SuspensionOffroadCar* rig = Rig()) rig->SteeringSpeed = value;
        if (OffroadCarController* car = Car()) car->SidewaysGrip = SidewaysGripAt(level, last + 1);
    } else if (OffroadCarController* car = Car()) {
        (kind == Kind::Engine ? car->MotorPower : car->BrakingTorque) = value;
    }
}

// Shows and applies a level without charging for it or storing it; Purchase does both of those
// before it takes the same two steps.
void VehicleUpgrades::EnginePower(int level) {
    ShowStage(Kind::Engine, level);
    ApplyStage(Kind::Engine, level);
}
void VehicleUpgrades::BrakePower(int level) {
    ShowStage(Kind::Brake, level);
    ApplyStage(Kind::Brake, level);
}
void VehicleUpgrades::GripPower(int level) {
    ShowStage(Kind::Grip, level);
    ApplyStage(Kind::Grip, level);
}

void VehicleUpgrades::NoCoins() {
    CoinsController* c = coins.get();
    if (!c) return;
    // Off and on again, so a second try while it shows keeps it up for its
    // whole time from this press.
    Show(c->NoCoinsWarning, false);
    Show(c->NoCoinsWarning, true);
}

// The warning is about the panel, tab or vehicle on show: leaving them takes it down.
void VehicleUpgrades::HideWarning() {
    if (CoinsController* c = coins.get()) Show(c->NoCoinsWarning, false);
}

void VehicleUpgrades::CoinsChanged() {
    if (CoinsController* c = coins.get()) c->CoinsUpdate();
}

// Buys the stage after the stored one. The level is read back from the store rather than from the
// row's text, so the store decides what is sold and at what price.
void VehicleUpgrades::Purchase(Kind kind) {
    if (ShownLocked()) return;
    const Stage s = StageOf(kind);
    const int v = Vehicle();
    const int level = GarageKeys::ReadIndex(v, s.suffix, static_cast<int>(s.values.size()));
    // Stops at the last value and at the end of the price list, which also keeps the price index
    // below in range. An empty values table gives -1 on the right, so level 0 stops here too.
    if (level >= static_cast<int>(s.values.size()) - 1 || level + 1 >= static_cast<int>(s.prices.size())) return;
    // Prices are indexed by the stage they lead to: with prices 0, 500, 900 and level 0 stored,
    // this press costs 500 and stores level 1.
    const int price = s.prices[level + 1];
    const int balance = PlayerPrefs::GetInt(Balance::kCoins);
    // Checked ahead of both writes, so a refused purchase leaves the coins and the level as they
    // were.
    if (!CoinPurse::CanAfford(balance, price)) {
        NoCoins();
        return;
    }
    // Both writes in this frame: the store commits them in one transaction.
    Balance::Change(Balance::kCoins, -price);
    PlayerPrefs::SetInt(GarageKeys::Of(v, s.suffix), level + 1);
    CoinsChanged();
    ShowStage(kind, level + 1);
    ApplyStage(kind, level + 1);
    // Has to follow the write of the new level, because the card reads its stages back from the
    // store.
    ShowStats(v);
}

void VehicleUpgrades::Purchase_EnginePower() { Purchase(Kind::Engine); }
void VehicleUpgrades::Purchase_BrakePower() { Purchase(Kind::Brake); }
void VehicleUpgrades::Purchase_GripPower() { Purchase(Kind::Grip); }

// Copies the slider into the field and then the rig, which is re-posed at once. The names differ
// by a capital: suspensionWidth is the slider, SuspensionWidth the value. Nothing is stored until
// SaveTuningSettings.
void VehicleUpgrades::SuspensionValueChanged() {
    SuspensionWidth = SliderValue(suspensionWidth, SuspensionWidth);
    if (SuspensionOffroadCar* rig = Rig()) {
        rig->SuspensionWidth = SuspensionWidth;
        rig->DoSuspensionWidth();
    }
}

void VehicleUpgrades::ShocksValueChanged() {
    AbsorbersOffset = SliderValue(shocks, AbsorbersOffset);
    if (SuspensionOffroadCar* rig = Rig()) {
        rig->AbsorbersOffset = AbsorbersOffset;
        // The absorber offset has no call of its own: the suspension width call is used to re-pose
        // for it as well.
        rig->DoSuspensionWidth();
    }
}

void VehicleUpgrades::CentreHeightValueChanged() {
    // Here the capitals are the other way round: CentreHeight is the slider and centreHeight the
    // value.
    centreHeight = SliderValue(CentreHeight, centreHeight);
    if (SuspensionOffroadCar* rig = Rig()) {
        rig->CenterHeight = centreHeight;
        rig->DoCenterHeight();
    }
}

void VehicleUpgrades::WheelsRadiusValueChanged() {
    wheels_Radius = SliderValue(WheelsRadius, wheels_Radius);
    if (SuspensionOffroadCar* rig = Rig()) {
        rig->WheelsRadius = wheels_Radius;
        // Radius and width share this call, so it runs with the new radius and whatever width the
        // rig holds at that moment.
        rig->DoWheelsRadiusWidth();
    }
}

void VehicleUpgrades::WheelsWidthValueChanged() {
    wheels_Width = SliderValue(WheelsWidth, wheels_Width);
    if (SuspensionOffroadCar* rig = Rig()) {
        rig->WheelsWidth = wheels_Width;
        rig->DoWheelsRadiusWidth();
    }
}

// Stores the fields, not the slider positions, so it relies on the handlers having run since the
// sliders last moved.
void VehicleUpgrades::SaveTuningSettings() {
    if (ShownLocked()) return;
    const int v = Vehicle();
    PlayerPrefs::SetFloat(GarageKeys::Of(v, "_SuspensionWidth"), SuspensionWidth);
    PlayerPrefs::SetFloat(GarageKeys::Of(v, "_CentreHeight"), centreHeight);
    PlayerPrefs::SetFloat(GarageKeys::Of(v, "_Shocks"), AbsorbersOffset);
}

void VehicleUpgrades::SaveWheelsSettings() {
    if (ShownLocked()) return;
    const int v = Vehicle();
    // The wheel sizes are taken from the rig itself. With no rig nothing is stored, yet the two
    // sliders below are still put away.
    if (const SuspensionOffroadCar* rig = Rig()) {
        PlayerPrefs::SetFloat(GarageKeys::Of(v, "_WheelsWidth"), rig->WheelsWidth);
        PlayerPrefs::SetFloat(GarageKeys::Of(v, "_WheelsRadius"), rig->WheelsRadius);
    }
    HideParent(WheelsWidth);
    HideParent(WheelsRadius);
}

void VehicleUpgrades::Deactive() {
    HideParent(shocks);
    HideParent(CentreHeight);
    HideParent(suspensionWidth);
    HideParent(WheelsWidth);
    HideParent(WheelsRadius);
}

// Brings the panel and the vehicle to the stored state. Each slider is set before its handler
// runs, since the handlers read the sliders; calling them first would push the previous vehicle's
// numbers onto this one.
void VehicleUpgrades::LoadAllData() {
    const int v = Vehicle();
    EnginePower(GarageKeys::ReadIndex(v, "_EnginePower", static_cast<int>(MotorPower.size())));
    BrakePower(GarageKeys::ReadIndex(v, "_BrakePower", static_cast<int>(BrakingTorque.size())));
    GripPower(GarageKeys::ReadIndex(v, "_GripPower", static_cast<int>(Grip.size())));
    // The slider's own limits are passed as the allowed range. A missing slider is skipped, and
    // its field keeps the value it had.
    auto load = [v](const Ref<Slider>& slider, const char* suffix) {
        if (const Slider* s = slider.get())
            SetSliderValue(slider, GarageKeys::ReadInRange(v, suffix, s->minValue, s->maxValue));
    };
    load(WheelsWidth, "_WheelsWidth");
    load(WheelsRadius, "_WheelsRadius");
    load(suspensionWidth, "_SuspensionWidth");
    load(shocks, "_Shocks");
    load(CentreHeight, "_CentreHeight");
    WheelsRadiusValueChanged();
    WheelsWidthValueChanged();
    SuspensionValueChanged();
    ShocksValueChanged();
    CentreHeightValueChanged();
    UpdateColorButtons();
    // The paint choice is marked on its row here, without setting the body colour.
    MarkChosen(colorButtons, GarageKeys::ReadChoice(v, "_SelectedColor", static_cast<int>(colors.size())));
    // Goes through the button's own path, so the kit is fitted, its lock looked at and its ring
    // set just as on a press.
    WheelSelectionButtonPressed(GarageKeys::ReadChoice(v, "_SelectedWheel", static_cast<int>(Wheels.size())));
}

// An active buy button is the sign that a locked colour is being tried on, as the selection method
// shows it for locked colours and hides it for the others. In any other case the paint is left
// alone.
void VehicleUpgrades::PutBackColour() {
    const GameObject* buy = Color_BuyBtn.get();
    if (ShownLocked() || !buy || !buy->activeSelf()) return;
    ColorSelectionButtonPressed(GarageKeys::ReadChoice(Vehicle(), "_SelectedColor", static_cast<int>(colors.size())));
}

void VehicleUpgrades::PutBackWheel() {
    const GameObject* buy = Wheel_BuyBtn.get();
    if (ShownLocked() || !buy || !buy->activeSelf()) return;
    WheelSelectionButtonPressed(GarageKeys::ReadChoice(Vehicle(), "_SelectedWheel", static_cast<int>(Wheels.size())));
}

void VehicleUpgrades::BackButtonPressed() {
    if (SoundController* s = sound.get()) s->PlayButtonSound();
    // A locked item left on show would keep the way on hidden: leaving puts
    // the vehicle's own choice back on it.
    PutBackColour();
    PutBackWheel();
    HideWarning();
    Show(Main_Bar, true);
    Show(Upgrades_Bar, false);
    Show(Tuning_Bar, false);
    Show(Customization_Bar, false);
    Show(Wheels_Bar, false);
}

void VehicleUpgrades::UpgradesButtonClicked() {
    if (SoundController* s = sound.get()) s->ButtonSound();
    Show(Main_Bar, false);
    Show(Upgrades_Bar, true);
}

void VehicleUpgrades::TuningButtonClicked() {
    if (SoundController* s = sound.get()) s->ButtonSound();
    Show(Main_Bar, false);
    Show(Tuning_Bar, true);
}

void VehicleUpgrades::CustomizationButtonClicked() {
    if (SoundController* s = sound.get()) s->ButtonSound();
    Show(Main_Bar, false);
    Show(Customization_Bar, true);
}

void VehicleUpgrades::WheelsButtonClicked() {
    if (SoundController* s = sound.get()) s->ButtonSound();
    Show(Main_Bar, false);
    // Closes the tuning bar as well as the main one, so the wheels bar can be opened from either.
    Show(Tuning_Bar, false);
    Show(Wheels_Bar, true);
}

void VehicleUpgrades::ColorButtonPressed() {
    // Comes before the tab changes because both rows share _NextBtn: a locked kit left behind
    // would keep it hidden while colours are being picked.
    PutBackWheel();
    HideWarning();
    Show(ColorSelectionMenu, true);
    Show(WheelSelectionMenu, false);
    MarkTabs();
}

void VehicleUpgrades::WheelButtonPressed() {
    PutBackColour();
    HideWarning();
    Show(ColorSelectionMenu, false);
    Show(WheelSelectionMenu, true);
    MarkTabs();
}

// Reads which menu is active, so it has to run after the menus are switched. If the colour menu is
// missing, the wheel tab counts as open.
void VehicleUpgrades::MarkTabs() {
    const GameObject* colours = ColorSelectionMenu.get();
    const bool paintOpen = colours && colours->activeSelf();
    MarkTab(ColorTab, paintOpen);
    MarkTab(WheelTab, !paintOpen);
}

// Tries a kit on and, if it is not locked, makes it the vehicle's choice. A locked kit is still
// fitted so that it can be seen, but it is not stored and _NextBtn is hidden while it is on show.
void VehicleUpgrades::WheelSelectionButtonPressed(int kit) {
    if (ShownLocked() || kit < 0 || kit >= static_cast<int>(Wheels.size())) return;
    // Set for locked kits too: BuyWheel uses it to find which lock to buy.
    SelectedWheel = kit;
    if (SuspensionOffroadCar* rig = Rig()) FitWheelKit(*rig, Wheels[kit]);
    const ItemsLockController* lock = LockOf(wheelButtons, kit);
    if (lock && lock->islocked) {
        Show(Wheel_BuyBtn, true);
        Show(_NextBtn, false);
        return;
    }
    Show(Wheel_BuyBtn, false);
    Show(_NextBtn, true);
    PlayerPrefs::SetInt(GarageKeys::Of(Vehicle(), "_SelectedWheel"), kit);
    MarkChosen(wheelButtons, kit);
}

// The price and the payment belong to the item's lock; a false answer from it brings up the
// no-coins warning. Writing the choice to the store is the selection method's part.
void VehicleUpgrades::BuyWheel() {
    if (ShownLocked()) return;
    ItemsLockController* lock = LockOf(wheelButtons, SelectedWheel);
    if (!lock) return;
    if (!lock->Purchase()) {
        NoCoins();
        return;
    }
    CoinsChanged();
}

// Same course as for wheel kits: paint first, then the lock decides between offering it for sale
// and storing it.
void VehicleUpgrades::ColorSelectionButtonPressed(int index) {
    if (ShownLocked() || index < 0 || index >= static_cast<int>(colors.size())) return;
    SelectedColor = index;
    const MainMenuGarage* garage = vehicleController.get();
    // Index 0 means the paint the vehicle came with. It is taken from the vehicle on show, because
    // colors[0] is filled from the selected one.
    const VehicleSpecfications* specs = garage ? garage->ShownSpecifications() : nullptr;
    if (specs && specs->BodyMat)
        specs->BodyMat->SetColor("_DiffuseColor", index == 0 ? specs->OriginalColor : colors[index]);
    const ItemsLockController* lock = LockOf(colorButtons, index);
    if (lock && lock->islocked) {
        Show(Color_BuyBtn, true);
        Show(_NextBtn, false);
        return;
    }
    PlayerPrefs::SetInt(GarageKeys::Of(Vehicle(), "_SelectedColor"), index);
    Show(Color_BuyBtn, false);
    Show(_NextBtn, true);
    MarkChosen(colorButtons, index);
}

void VehicleUpgrades::BuyColor() {
    if (ShownLocked()) return;
    ItemsLockController* lock = LockOf(colorButtons, SelectedColor);
    if (!lock) return;
    if (!lock->Purchase()) {
        NoCoins();
        return;
    }
    CoinsChanged();
}

void VehicleUpgrades::UpdateColorButtons() {
    const MainMenuGarage* garage = vehicleController.get();
    const VehicleSpecfications* specs = garage ? garage->SelectedSpecifications() : nullptr;
    // The first entry is overwritten with the selected vehicle's own paint, so it has to be
    // refreshed for each vehicle.
    if (specs && !colors.empty()) colors[0] = specs->OriginalColor;
    std::vector<Image*> images;
    for (std::size_t i = 0; i < colorButtons.size() && i < colors.size(); ++i) {
        const Button* b = colorButtons[i].get();
        if (!b) continue;
        images.clear();
        b->gameObject().GetComponentsInChildren<Image>(images, true);
        // The second Image found under the button takes the tint; a button with fewer than two is
        // left as it is.
        if (images.size() >= 2) images[1]->color = colors[i];
    }
}

void VehicleUpgrades::ShowVehicle(int vehicle, bool locked) {
    if (locked) {
        Show(Main_Bar, false);
        Show(Upgrades_Bar, false);
        Show(Tuning_Bar, false);
        Show(Customization_Bar, false);
        Show(Wheels_Bar, false);
        HideWarning();
    } else {
        auto open = [](const Ref<GameObject>& bar) { return bar && bar->activeSelf(); };
        // A sub-panel already open stays open when moving between unlocked vehicles. The main bar
        // comes back if all four are closed, as they are after a locked vehicle.
        if (!open(Upgrades_Bar) && !open(Tuning_Bar) && !open(Customization_Bar) && !open(Wheels_Bar))
            Show(Main_Bar, true);
    }
    ShowStats(vehicle);
}

// Fills the card from the store and the vehicle list, not from the running car, so it works for a
// locked vehicle as well. An index outside the list leaves the card unchanged.
void VehicleUpgrades::ShowStats(int vehicle) {
    VehicleStats* card = stats.get();
    const MainMenuGarage* garage = vehicleController.get();
    if (!card || !garage || vehicle < 0 || vehicle >= static_cast<int>(garage->Vehicles.size())) return;
    // The full mark of a bar is the largest entry, wherever it stands in the table. An empty table
    // gives 0, which the card draws as an empty bar.
    auto top = [](const std::vector<float>& table) {
        float hi = 0;
        for (float v : table) hi = v > hi ? v : hi;
        return hi;
    };
    auto at = [vehicle](const std::vector<float>& table, const char* suffix) {
        return table.empty() ? 0.0f : table[GarageKeys::ReadIndex(vehicle, suffix, static_cast<int>(table.size()))];
    };
    VehicleStats::Figures f;
    float heaviest = 0;
    // One pass finds the heaviest vehicle and this one's own mass. With masses 1200, 1800 and 1500
    // and vehicle 2 shown, the weight bar fills to 1500 / 1800, about 0.83. A vehicle without a
    // Rigidbody is passed over, its name included.
    for (int i = 0; i < static_cast<int>(garage->Vehicles.size()); ++i) {
        const GameObject* v = garage->Vehicles[i].get();
        const Rigidbody* body = v ? v->GetComponent<Rigidbody>() : nullptr;
        if (!body) continue;
        heaviest = body->mass > heaviest ? body->mass : heaviest;
        if (i == vehicle) f.weight = body->mass, f.name = v->name;
    }
    f.power = at(MotorPower, "_EnginePower"), f.powerTop = top(MotorPower);
    f.brakes = at(BrakingTorque, "_BrakePower"), f.brakesTop = top(BrakingTorque);
    const int grip = GarageKeys::ReadIndex(vehicle, "_GripPower", static_cast<int>(Grip.size()));
    // Uses the same factor as ApplyStage gives the car. The full mark is a constant and not
    // top(Grip), since that table is in steering speed.
    f.grip = SidewaysGripAt(grip, static_cast<int>(Grip.size())), f.gripTop = kTopStageSidewaysGrip;
    f.weightTop = heaviest;
    card->Show(f);
}

}  // namespace bc
