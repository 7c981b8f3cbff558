/*
 * Requests the banner and the selection screen's ad once at start, then checks the Escape key each
 * frame to leave the scene.
 */
#include "menus/SelectionScreenBackHandler.h"

#include "ads/AdInitializer.h"
#include "menus/BackHandler.h"
#include "platform/input/Input.h"

namespace bc {

void SelectionScreenBackHandler::Start() {
    AdInitializer::ShowBannerView();
    AdInitializer::ShowSelectionScreenEntredAd();
}

void SelectionScreenBackHandler::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) GoBackDirectly(MainMenuSceneName);
}

}  // namespace bc
