#include "levelplay/GamePlaySceneBackHandler.h"

#include "ads/AdInitializer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace bc {

void GamePlaySceneBackHandler::Start() {
    AdInitializer::HideBannerView();
    AdInitializer::ShowGamePlayStartAdd();
}

void GamePlaySceneBackHandler::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    Log::Info("Escape Button Pressed");
    if (GameObject* dialogue = ExitDialogueInstance.get()) {
        Time::SetTimeScale(1.0f);
        GameObject::Destroy(*dialogue);
        ExitDialogueInstance.reset();
        Log::Info("Destroy Exit Dialogue");
        return;
    }
    Log::Info("Instantiating Exit Dialogue");
    if (!ExitDialogue) {
        Log::Error("The gameplay scene has no exit dialogue");
        return;
    }
    ExitDialogueInstance = &ExitDialogue.Instantiate();
}

}  // namespace bc
