/*
 * Holds two test actions: one waits for the advertising layer by rescheduling itself, the other
 * checks the scene registry before leaving the menu.
 */
#include "menus/MainMenuHandler.h"

#include "ads/AdInitializer.h"
#include "menus/QORNApplication.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"

namespace bc {

void MainMenuHandler::TestIconAdShow() {
    // Each call that finds the layer not ready schedules just one more.
    if (AdInitializer::initialized) AdInitializer::ShowGameStartedAdd();
    else Invoke("TestIconAdShow", kRetrySeconds);
}

void MainMenuHandler::LoadAdsTestSceneWithLoadingScreen() {
    if (!SceneRegistry::Has(kAdsTestScene)) {
        Log::Warning(std::string("This build has no scene '") + kAdsTestScene + "'; staying in the menu");
        return;
    }
    QORNApplication::LoadLevel(kAdsTestScene);
}

}  // namespace bc
