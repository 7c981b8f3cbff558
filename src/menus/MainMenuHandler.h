#pragma once
// Test aids of the main menu: an icon advertisement once the advertising
// layer is up, and the advertising test scene through the loading screen.
#include "platform/core/Component.h"

namespace bc {

class MainMenuHandler : public Component {
public:
    static constexpr float kRetrySeconds = 1.0f;
    static constexpr const char* kAdsTestScene = "AdsTestScene";

    BC_MESSAGES(MainMenuHandler, {"TestIconAdShow", &MainMenuHandler::TestIconAdShow},
                {"LoadAdsTestSceneWithLoadingScreen", &MainMenuHandler::LoadAdsTestSceneWithLoadingScreen})

    // Shows the game-started advertisement, or asks again a second later
    // while the advertising layer is still starting.
    void TestIconAdShow();
    // Goes to the advertising test scene; a build without it stays in the
    // menu (the loading scene would wait for it forever).
    void LoadAdsTestSceneWithLoadingScreen();
};

}  // namespace bc
