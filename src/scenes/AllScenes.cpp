#include "scenes/AllScenes.h"

#include "scenes/BalanceTestScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"

namespace bc::scenes {

void RegisterAll() {
    RegisterBalanceTestScene();
    RegisterMainMenuScene();
    RegisterLoadingScene();
    RegisterGameplayScene();
}

const char* FirstScene() { return "MainMenu"; }

}  // namespace bc::scenes
