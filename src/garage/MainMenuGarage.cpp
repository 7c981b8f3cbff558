/*
 * Steps through the garage's vehicles and keeps buttons, lock card, blur and upgrade panel in line
 * with the one on show. VehicleIndex is the vehicle on show, while "SelectedVehicleNum" in the
 * store is the one chosen to drive; they differ while a locked vehicle is shown. Start and the
 * step buttons set VehicleIndex and then call VehicleDisplay, which switches the vehicles and
 * hands the shown one to VehicleLockController. That method stores an unlocked vehicle as the
 * choice and loads its upgrades.
 */
#include "garage/MainMenuGarage.h"

#include <string>

#include "garage/LockController.h"
#include "garage/VehicleSpecfications.h"
#include "garage/VehicleUpgrades.h"
#include "levelplay/StoredIndex.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSettings.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace bc {
namespace {
void Show(const Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.get()) g->SetActive(on);
}
}  // namespace

int MainMenuGarage::SelectedVehicle() const {
    return static_cast<int>(StoredIndex::ReadChoice("SelectedVehicleNum", Vehicles.size(), false));
}

// An index outside the list counts as locked, but a vehicle without a LockController counts as
// unlocked.
bool MainMenuGarage::ShownVehicleLocked() const {
    if (VehicleIndex < 0 || VehicleIndex >= count()) return true;
    const GameObject* v = Vehicles[VehicleIndex].get();
    const LockController* lock = v ? v->GetComponent<LockController>() : nullptr;
    return lock && lock->islocked;
}

VehicleSpecfications* MainMenuGarage::ShownSpecifications() const {
    if (VehicleIndex < 0 || VehicleIndex >= count()) return nullptr;
    const GameObject* v = Vehicles[VehicleIndex].get();
    return v ? v->GetComponent<VehicleSpecfications>() : nullptr;
}

VehicleSpecfications* MainMenuGarage::SelectedSpecifications() const {
    // Tested first because SelectedVehicle() still returns an index for an empty list.
    if (Vehicles.empty()) return nullptr;
    const GameObject* v = Vehicles[SelectedVehicle()].get();
    return v ? v->GetComponent<VehicleSpecfications>() : nullptr;
}

void MainMenuGarage::Start() {
    VehicleIndex = static_cast<int>(StoredIndex::ReadChoice("SelectedVehicleNum", Vehicles.size(), true));
    // The step buttons do not wrap, so each is hidden at its end of the list; with a single
    // vehicle both are.
    Show(PrevBtn, VehicleIndex > 0);
    Show(NextBtn, VehicleIndex < count() - 1);
    VehicleDisplay();
    if (const auto& sky = RenderSettings::skybox; sky && sky->HasProperty("_Tint"))
        sky->SetColor("_Tint", Color{137, 137, 137, 128} * (1.0f / 255));
}

void MainMenuGarage::VehicleDisplay() {
    if (VehicleIndex < 0 || VehicleIndex >= count()) return;
    GameObject* shown = Vehicles[VehicleIndex].get();
    currentVehicle = shown ? shown->GetComponent<SuspensionOffroadCar>() : nullptr;
    // What the padlock said was about the vehicle shown before.
    Show(LockNotice, false);
    for (int i = 0; i < count(); ++i) {
        GameObject* v = Vehicles[i].get();
        if (!v) continue;
        // LockController refreshes itself in OnEnable, so the vehicle is switched on before its
        // lock is read on the next line.
        v->SetActive(i == VehicleIndex);
        if (i == VehicleIndex) VehicleLockController(i);
    }
}

// Expects the index of the vehicle on show, since the unlocked branch stores VehicleIndex and not
// its argument. Both branches set the same buttons and texts, so nothing of the previous vehicle's
// state stays behind. Without a LockController the panel is left as it was.
void MainMenuGarage::VehicleLockController(int index) {
    const GameObject* v = index >= 0 && index < count() ? Vehicles[index].get() : nullptr;
    const LockController* lock = v ? v->GetComponent<LockController>() : nullptr;
    if (!lock) return;
    Show(LockDisplay, lock->islocked);
    if (VehicleUpgrades* u = upgrades.get()) u->ShowVehicle(index, lock->islocked);
    if (lock->islocked) {
        SetBlur(true);
        if (Text* t = LevelRequiredText.get()) t->text = "Level " + std::to_string(lock->LevelRequired) + " Required";
        Show(PlayButton, false);
        Show(LockButton, true);
        Show(VideoAdButton, true);
        if (Text* t = AdsRequiredText.get()) t->text = "0/" + std::to_string(lock->AdsRequired);
    } else {
        if (Text* t = LevelRequiredText.get()) t->text.clear();
        if (Text* t = AdsRequiredText.get()) t->text.clear();
        SetBlur(false);
        Show(PlayButton, true);
        Show(LockButton, false);
        Show(VideoAdButton, false);
        // Stored before the panel loads, so a read of the key during that load finds this vehicle.
        PlayerPrefs::SetInt("SelectedVehicleNum", VehicleIndex);
        if (VehicleUpgrades* u = upgrades.get()) u->LoadAllData();
    }
    // Has to come after the branches, because it replaces the level text and hides the video
    // button that the locked branch has just shown.
    if (ComingSoon(*lock)) {
        if (Text* t = LevelRequiredText.get()) t->text = "Coming Soon";
        Show(VideoAdButton, false);
    }
}

bool MainMenuGarage::ComingSoon(const LockController& lock) const {
    const int stored = PlayerPrefs::GetInt("TotalLevels");
    // With no stored total and a LevelCount of 20, a vehicle needing level 20 can still be
    // reached, while one needing 21 is coming soon.
    return lock.LevelRequired > (stored > 0 ? stored : LevelCount);
}

void MainMenuGarage::LockButtonPressed() {
    const GameObject* v = VehicleIndex >= 0 && VehicleIndex < count() ? Vehicles[VehicleIndex].get() : nullptr;
    const LockController* lock = v ? v->GetComponent<LockController>() : nullptr;
    GameObject* notice = LockNotice.get();
    if (!lock || !lock->islocked || !notice) return;
    if (Text* t = LockNoticeText.get())
        t->text =
            ComingSoon(*lock) ? "Coming Soon" : "Unlock level " + std::to_string(lock->LevelRequired) + " to drive it";
    // Off and on again, so a second press shows it for the full while.
    notice->SetActive(false);
    notice->SetActive(true);
}

void MainMenuGarage::Nextclick() {
    // Called before the index moves, while VehicleIndex still names the vehicle being left.
    if (VehicleUpgrades* u = upgrades.get()) u->BackButtonPressed();
    if (VehicleIndex < count() - 1) {
        ++VehicleIndex;
        // With 3 vehicles, stepping from 1 to 2 hides next and shows previous. At the last vehicle
        // the index stays put and the display is only refreshed.
        if (VehicleIndex == count() - 1) Show(NextBtn, false);
        if (VehicleIndex > 0) Show(PrevBtn, true);
    }
    VehicleDisplay();
}

void MainMenuGarage::PrevClick() {
    if (VehicleUpgrades* u = upgrades.get()) u->BackButtonPressed();
    if (VehicleIndex > 0) {
        --VehicleIndex;
        if (VehicleIndex == 0) Show(PrevBtn, false);
        if (VehicleIndex < count() - 1) Show(NextBtn, true);
    }
    VehicleDisplay();
}

void MainMenuGarage::Back() {
    Show(MainMenu, true);
    Show(VehicleSelection, false);
    // A locked vehicle may have left the blur on, and it would otherwise stay over the main menu.
    SetBlur(false);
}

void MainMenuGarage::BackToVehicleSelection() {
    Show(BlackOut, true);
    Show(VehicleSelection, true);
    Show(LevelSelection, false);
    // Showing the vehicle again reads its lock anew and sets the blur and buttons to match.
    VehicleDisplay();
}

void MainMenuGarage::PlayClick() {
    // Pressing play on a locked vehicle keeps the earlier choice. This also stores a vehicle that
    // has no LockController, which VehicleLockController passes over.
    if (!ShownVehicleLocked()) PlayerPrefs::SetInt("SelectedVehicleNum", VehicleIndex);
}

void MainMenuGarage::SetBlur(bool on) {
    if (GameObject* cam = MainCamera.get())
        if (auto* blur = cam->GetComponent<BlurEffect>()) blur->SetEnabled(on);
}

}  // namespace bc
