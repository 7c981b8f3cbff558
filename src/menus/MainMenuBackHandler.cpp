/*
 * Polls the Escape key every frame; a press first tries to close the exit dialogue, and only when
 * CloseExitDialogue returns false does it open one.
 */
#include "menus/MainMenuBackHandler.h"

#include "menus/ExitDialogueToggle.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace bc {

void MainMenuBackHandler::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    Log::Info("Escape Button Pressed");
    if (!CloseExitDialogue(ExitDialogueInstance)) GameExitButtonPressed();
}

void MainMenuBackHandler::GameExitButtonPressed() { OpenExitDialogue(ExitDialogue, ExitDialogueInstance, "main menu"); }

}  // namespace bc
