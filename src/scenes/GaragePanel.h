#pragma once
// The garage of "MainMenu": the showroom with every vehicle and the panel
// that selects, upgrades, tunes and paints them. The menu scene makes an
// empty garage panel and calls BuildGaragePanel to fill it.
#include <functional>

namespace bc {
class GameObject;
class MainMenuGarage;
class Scene;
}  // namespace bc

namespace bc::scenes {

struct GaragePanelLinks {
    GameObject* mainMenu = nullptr;  // shown again by the garage's back button
    GameObject* levelSelection = nullptr;  // hidden when coming back from it
    GameObject* camera = nullptr;  // the menu camera: orbits the stage, blurs a locked vehicle
    std::function<void()> play;  // after the play button has stored the vehicle
};

// Fills `panel` (a full-screen UI object under the menu's canvas) and builds
// the showroom into `scene`. Call inside the scene's BuildScope.
MainMenuGarage& BuildGaragePanel(Scene& scene, GameObject& panel, const GaragePanelLinks& links);

}  // namespace bc::scenes
