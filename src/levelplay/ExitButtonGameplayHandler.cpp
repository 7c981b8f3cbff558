#include "levelplay/ExitButtonGameplayHandler.h"

#include "ads/AdInitializer.h"
#include "ads/DialogueQueue.h"
#include "levelplay/GameplayScreensHandler.h"
#include "menus/QORNApplication.h"
#include "menus/QORNGameplaySettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bc {

void ExitButtonGameplayHandler::Awake() {
    timeScaleBefore_ = Time::timeScale();
    Time::SetTimeScale(GameplayScreensHandler::kSlowTimeScale);
    AdInitializer::ShowGameplayExitDialogueAdd();
    GameplayExitSceneName = QORNGameplaySettings::getMAIN_MENU_NAME();
}

void ExitButtonGameplayHandler::ExitGameplayNoPressed() {
    // Back to the game as it was: a paused or failed level stays slowed.
    Time::SetTimeScale(timeScaleBefore_);
    RemoveDialogue();  // freed at the end of this frame
}

void ExitButtonGameplayHandler::RemoveDialogue() { GameObject::Destroy(gameObject()); }

void ExitButtonGameplayHandler::ExitGameplayYesPressed() {
    Time::SetTimeScale(1.0f);
    DialogueQueue::ReportLevel(LevelState::Abandoned);
    QORNApplication::LoadLevel(GameplayExitSceneName);
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

}  // namespace bc
