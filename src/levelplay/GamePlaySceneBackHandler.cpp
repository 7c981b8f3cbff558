/*
 * Hides the advertising banner once at scene start, then polls every frame for Escape and leaves
 * the open-or-close decision to BackKeyPressed.
 */
#include "levelplay/GamePlaySceneBackHandler.h"

#include "ads/AdInitializer.h"
#include "menus/ExitDialogueToggle.h"
#include "platform/input/Input.h"

namespace bc {

void GamePlaySceneBackHandler::Start() {
    AdInitializer::HideBannerView();
    AdInitializer::ShowGamePlayStartAdd();
}

void GamePlaySceneBackHandler::Update() {
    if (Input::GetKeyDown(KeyCode::Escape))
        BackKeyPressed(ExitDialogue, ExitDialogueInstance, gameObject(), "gameplay scene");
}

}  // namespace bc
