/*
 * Asks for the banner advert at start, then polls Escape each frame and loads BackSceneName on the
 * frame the key goes down.
 */
#include "menus/BackHandler.h"

#include "ads/AdInitializer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace bc {

// Blocks of logging on either side show in the log whether the load call returned.
void GoBackDirectly(const std::string& scene) {
    Log::Info("selectionscene Back1 ");
    Engine::Current().LoadScene(scene);
    Log::Info("selectionscene Back 2");
}

void BackHandler::Start() { AdInitializer::ShowBannerView(); }

void BackHandler::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) GoBackDirectly(BackSceneName);
}

}  // namespace bc
