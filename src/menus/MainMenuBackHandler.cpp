#include "menus/MainMenuBackHandler.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace bc {

void MainMenuBackHandler::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    Log::Info("Escape Button Pressed");
    if (GameObject* dialogue = ExitDialogueInstance.get()) {
        Time::SetTimeScale(1.0f);
        GameObject::Destroy(*dialogue);
        ExitDialogueInstance.reset();
        Log::Info("Destroy Exit Dialogue");
        return;
    }
    GameExitButtonPressed();
}

void MainMenuBackHandler::GameExitButtonPressed() {
    if (ExitDialogueInstance) return;  // one dialogue at a time
    Log::Info("Instantiating Exit Dialogue");
    if (!ExitDialogue) {
        Log::Error("The main menu has no exit dialogue");
        return;
    }
    ExitDialogueInstance = &ExitDialogue.Instantiate();
}

}  // namespace bc
