/*
 * Moves the player between the main menu, settings, vehicle selection and level selection by
 * hiding the panel being left and showing the one entered. Each button handler first plays a sound
 * if a controller is set, and those entering or leaving settings or level selection also change
 * the camera through Backdrop. Unset panels or a missing camera skip just their own part.
 * GoToGamePlay leaves the scene instead of switching panels.
 */
#include "menus/MainMenuManager.h"

#include <utility>

#include "ads/AdInitializer.h"
#include "cameras/RG_RotateAround.h"
#include "menus/QORNApplication.h"
#include "platform/kits/MoveInAnimation.h"
#include "platform/render/BlurEffect.h"

namespace bc {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

void MainMenuManager::OnEnable() { PlayInAnims(); }

void MainMenuManager::Start() {
    // The flag is cleared as it is read, so one request opens the vehicle selection once.
    if (std::exchange(OpenGarageAtStart, false)) PlayButtonClick();
}

void MainMenuManager::Backdrop(bool blur, float orbitSpeed) {
    GameObject* camera = MainCamera.get();
    if (!camera) return;
    if (BlurEffect* effect = camera->GetComponent<BlurEffect>()) effect->SetEnabled(blur);
    // A negative speed leaves the orbit as it is; 0 is written like any other value.
    if (orbitSpeed >= 0)
        if (RG_RotateAround* orbit = camera->GetComponent<RG_RotateAround>()) orbit->xSpeed = orbitSpeed;
}

void MainMenuManager::SettingsButtonPressed() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->ButtonAudioSource);
    Backdrop(true, 0);
    SetShown(MainMenu, false);
    SetShown(SettingsScreen, true);
}

void MainMenuManager::closeSettings() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->ButtonAudioSource);
    Backdrop(false, kOrbitSpeed);
    PlayInAnims();
    SetShown(MainMenu, true);
    SetShown(SettingsScreen, false);
}

// Blur and orbit are left alone here and in BackToMainMenu, so the menu and the vehicle selection
// share one backdrop.
void MainMenuManager::PlayButtonClick() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->PlayAudioSource);
    SetShown(MainMenu, false);
    SetShown(VehicleSelection, true);
}

void MainMenuManager::BackToMainMenu() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->ButtonAudioSource);
    PlayInAnims();
    SetShown(MainMenu, true);
    SetShown(VehicleSelection, false);
}

// Undoes the blur and the zero orbit speed that GoToLevelSelection set.
void MainMenuManager::BackToVehicleSelection() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->ButtonAudioSource);
    Backdrop(false, kOrbitSpeed);
    SetShown(VehicleSelection, true);
    SetShown(LevelSelection, false);
}

void MainMenuManager::GoToLevelSelection() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->PlayAudioSource);
    Backdrop(true, 0);
    SetShown(VehicleSelection, false);
    SetShown(LevelSelection, true);
}

void MainMenuManager::GoToGamePlay() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->PlayAudioSource);
    AdInitializer::ShowStartButtonPressAdd();
    QORNApplication::LoadLevel("Gameplay");
}

void MainMenuManager::PlayInAnims() {
    for (const Ref<GameObject>& panel : InAnims)
        if (GameObject* o = panel.get())
            if (MoveInAnimation* anim = o->GetComponent<MoveInAnimation>()) anim->Play();
}

}  // namespace bc
