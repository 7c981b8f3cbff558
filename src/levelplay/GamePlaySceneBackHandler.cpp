/*
 * Handles the advertising calls once at the start, then polls the back key each frame. A press
 * first tries to close the dialogue, and opens one only when the close call returns false.
 */
#include "levelplay/GamePlaySceneBackHandler.h"

#include "ads/AdInitializer.h"
#include "menus/ExitDialogueToggle.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace bc {

void GamePlaySceneBackHandler::Start() {
    AdInitializer::HideBannerView();
    AdInitializer::ShowGamePlayStartAdd();
}

void GamePlaySceneBackHandler::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    Log::Info("Escape Button Pressed");
    if (!CloseExitDialogue(ExitDialogueInstance))
        OpenExitDialogue(ExitDialogue, ExitDialogueInstance, "gameplay scene");
}

}  // namespace bc
