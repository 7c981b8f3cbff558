/*
 * Fills the scene registry by calling each scene's own register function in turn, then the one for
 * the house ads, and names the start-up scene as the one to open first.
 */
#include "scenes/AllScenes.h"

#include "scenes/AdsTestScene.h"
#include "scenes/BalanceTestScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/HouseAdsContent.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StartUpScene.h"

namespace bc::scenes {

void RegisterAll() {
    RegisterBalanceTestScene();
    RegisterAdsTestScene();
    RegisterStartUpScene();
    RegisterMainMenuScene();
    RegisterLevelSelectionScene();
    RegisterLoadingScene();
    RegisterGameplayScene();
    RegisterHouseAds();
}

const char* FirstScene() { return kStartUpSceneName; }

}  // namespace bc::scenes
