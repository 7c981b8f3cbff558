#pragma once
// The main menu's panels: main, garage (vehicle selection), level selection
// and settings. Each button handler plays its sound, switches the blur and
// the backdrop's orbit behind the panels and swaps the panels.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "progress/SoundController.h"

namespace bc {

class MainMenuManager : public Component {
public:
    static constexpr float kOrbitSpeed = 20;  // the backdrop's orbit while the main panel is up
    // The next main menu opens on the garage (an ad's offer taken elsewhere).
    static inline bool OpenGarageAtStart = false;

    Ref<SoundController> sound;
    Ref<GameObject> MainCamera;  // carries the BlurEffect and the RG_RotateAround
    Ref<GameObject> MainMenu;
    Ref<GameObject> VehicleSelection;
    Ref<GameObject> LevelSelection;
    Ref<GameObject> SettingsScreen;
    std::vector<Ref<GameObject>> InAnims;  // panels with a MoveInAnimation

    BC_MESSAGES(MainMenuManager, {"SettingsButtonPressed", &MainMenuManager::SettingsButtonPressed},
                {"closeSettings", &MainMenuManager::closeSettings},
                {"PlayButtonClick", &MainMenuManager::PlayButtonClick},
                {"BackToMainMenu", &MainMenuManager::BackToMainMenu},
                {"BackToVehicleSelection", &MainMenuManager::BackToVehicleSelection},
                {"GoToLevelSelection", &MainMenuManager::GoToLevelSelection},
                {"GoToGamePlay", &MainMenuManager::GoToGamePlay}, {"PlayInAnims", &MainMenuManager::PlayInAnims})

    void OnEnable() override;
    void Start() override;

    void SettingsButtonPressed();
    void closeSettings();
    void PlayButtonClick();
    void BackToMainMenu();
    void BackToVehicleSelection();
    void GoToLevelSelection();
    void GoToGamePlay();
    void PlayInAnims();

private:
    // Blur on or off and the orbit speed; the orbit keeps its speed when
    // `orbitSpeed` is negative.
    void Backdrop(bool blur, float orbitSpeed);
};

// Switches an optional object.
void SetShown(const Ref<GameObject>& object, bool shown);

}  // namespace bc
