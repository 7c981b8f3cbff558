#pragma once
// The garage of "MainMenu": the showroom with every vehicle and the panel
// that selects, upgrades, tunes and paints them. The menu scene makes the
// garage panel with its back and forward buttons and calls FillGaragePanel
// to fill it.

namespace bc {
class GameObject;
class MainMenuGarage;
class Scene;
}  // namespace bc

namespace bc::scenes {

struct GaragePanelLinks {
    GameObject* mainMenu = nullptr;  // the main panel
    GameObject* levelSelection = nullptr;  // the level panel
    GameObject* camera = nullptr;  // the menu camera: orbits the stage, blurs a locked vehicle
    GameObject* forward = nullptr;  // the panel's button on to the levels: stores the vehicle, hidden when locked
};

// Fills `panel` (a full-screen UI object under the menu's canvas) and builds
// the showroom into `scene` over the menu's backdrop. Call inside the
// scene's BuildScope.
MainMenuGarage& FillGaragePanel(Scene& scene, GameObject& panel, const GaragePanelLinks& links);

}  // namespace bc::scenes
