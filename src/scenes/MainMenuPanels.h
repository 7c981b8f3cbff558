#pragma once
// The main menu's panels on its canvas: main, garage, level selection and
// settings, the rate-us dialogue, and the exit dialogue's template.
#include "platform/core/Template.h"

namespace bc {
class GameObject;
class MainMenuManager;
class MainMenuButtons;
class MainMenuBackHandler;
}  // namespace bc

namespace bc::scenes {

struct MenuHandlers {
    MainMenuManager& manager;
    MainMenuButtons& buttons;
    MainMenuBackHandler& back;
};

GameObject& BuildMainPanel(GameObject& canvas, const MenuHandlers& h);
GameObject& BuildGaragePanel(GameObject& canvas, const MenuHandlers& h);
GameObject& BuildLevelPanel(GameObject& canvas, const MenuHandlers& h, int levelCount);
GameObject& BuildSettingsPanel(GameObject& canvas, const MenuHandlers& h);
GameObject& BuildRateUsDialogue(GameObject& canvas, const MenuHandlers& h);
Template MainMenuExitDialogue();

}  // namespace bc::scenes
