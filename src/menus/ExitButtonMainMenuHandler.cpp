/*
 * Slows the game when the dialogue starts and restores full speed on either answer. The time scale
 * outlives the dialogue, so each way out must reset it.
 */
#include "menus/ExitButtonMainMenuHandler.h"

#include "ads/AdInitializer.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bc {

void ExitButtonMainMenuHandler::Start() {
    // At 0.01, 100 real seconds pass as 1 second of game time.
    Time::SetTimeScale(kSlowTimeScale);
    AdInitializer::ShowMainMenuExitDialogueAdd();
    Log::Info("Exit Dialogue");
}

void ExitButtonMainMenuHandler::ExitGameplayNoPressed() {
    Time::SetTimeScale(1.0f);
    GameObject::Destroy(gameObject());  // freed at the end of this frame
}

void ExitButtonMainMenuHandler::ExitGameplayYesPressed() {
    Time::SetTimeScale(1.0f);
    Log::Info("Quting Application");
    Application::Quit();
}

}  // namespace bc
