#pragma once
// The main menu's framework buttons: the rate-us dialogue's cadence, the
// start button to the level-selection scene, and the link buttons that the
// advertising layer serves.
#include "ads/ApplicationBrand.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class MainMenuButtons : public Component {
public:
    Ref<GameObject> RateusDialogue;  // found by the name "RateUsDialogue" when unset
    ApplicationBrand Brand;

    BC_MESSAGES(MainMenuButtons, {"StartButtonPressed", &MainMenuButtons::StartButtonPressed},
                {"CloseRateUs", &MainMenuButtons::CloseRateUs},
                {"ShowGameCompleteAd", &MainMenuButtons::ShowGameCompleteAd},
                {"MoreAppsButtonClick", &MainMenuButtons::MoreAppsButtonClick},
                {"RateUsButtonClick", &MainMenuButtons::RateUsButtonClick},
                {"PrivacyPolicyButtonPress", &MainMenuButtons::PrivacyPolicyButtonPress},
                {"MoreAppsPageButtonClick", &MainMenuButtons::MoreAppsPageButtonClick},
                {"FBButtonClick", &MainMenuButtons::FBButtonClick},
                {"TwitterButtonClick", &MainMenuButtons::TwitterButtonClick},
                {"GPlusButtonClick", &MainMenuButtons::GPlusButtonClick})

    void Start() override;

    void StartButtonPressed();
    void CloseRateUs();
    void ShowGameCompleteAd();
    void MoreAppsButtonClick();
    void RateUsButtonClick();
    void PrivacyPolicyButtonPress();
    void MoreAppsPageButtonClick();
    void FBButtonClick();
    void TwitterButtonClick();
    void GPlusButtonClick();

    // Whether the menu start that finds `displayCount` earlier starts in this
    // process asks for a rating: the 2nd, 4th, 7th, 10th, ... start.
    static bool RateUsDue(int displayCount);
};

}  // namespace bc
