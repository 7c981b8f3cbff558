#include "menus/ExitButtonMainMenuHandler.h"

#include "ads/AdInitializer.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bc {

// On creation, so that an interstitial of this moment comes up before the
// dialogue rather than after its no.
void ExitButtonMainMenuHandler::Awake() {
    timeScaleBefore_ = Time::timeScale();
    Time::SetTimeScale(kSlowTimeScale);
    AdInitializer::ShowMainMenuExitDialogueAdd();
    Log::Info("Exit Dialogue");
}

void ExitButtonMainMenuHandler::ExitGameplayNoPressed() {
    Time::SetTimeScale(timeScaleBefore_);
    GameObject::Destroy(gameObject());  // freed at the end of this frame
}

void ExitButtonMainMenuHandler::ExitGameplayYesPressed() {
    Time::SetTimeScale(1.0f);
    Log::Info("Quting Application");
    Application::Quit();
}

}  // namespace bc
