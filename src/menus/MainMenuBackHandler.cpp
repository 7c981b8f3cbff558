/*
 * Feeds the Escape key and the exit button into the shared exit-dialogue code with one instance;
 * only the key can fold a list or close a dialogue.
 */
#include "menus/MainMenuBackHandler.h"

#include <string_view>

#include "menus/ExitDialogueToggle.h"
#include "platform/input/Input.h"

namespace bc {
namespace {
constexpr std::string_view kScene = "main menu";
}  // namespace

void MainMenuBackHandler::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) BackKeyPressed(ExitDialogue, ExitDialogueInstance, gameObject(), kScene);
}

void MainMenuBackHandler::GameExitButtonPressed() {
    OpenExitDialogue(ExitDialogue, ExitDialogueInstance, gameObject(), kScene);
}

}  // namespace bc
