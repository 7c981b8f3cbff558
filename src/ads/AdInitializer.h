#pragma once
// The advertising layer's moments: the game reports each point at which an
// interstitial may show or the banner may change. The networks are not wired
// yet, so every moment returns at once and shows nothing; callers rely on no
// result.
#include <functional>

#include "ads/ApplicationBrand.h"
#include "ads/VideoShowResult.h"

namespace bc {

class AdInitializer {
public:
    // Set once the start-up sequence has loaded the networks.
    static inline bool initialized = false;
    // The brand links in force; filled from the online settings.
    static inline ApplicationBrand SelectedBrand;
    // Set once the daily-reward start-up check has run in this process.
    static inline bool DailyRewardCheck = false;

    static void ShowGameStartedAdd() {}
    static void ShowStartButtonPressAdd() {}
    static void ShowSelectionScreenEntredAd() {}
    static void ShowGamePlayStartAdd() {}
    static void ShowGamePausedAdd() {}
    static void ShowGameCompleteScreenAdd() {}
    static void ShowGameFaillScreenAdd() {}
    static void ShowBackToMainMenuScreenAdd() {}
    static void ShowMainMenuExitDialogueAdd() {}
    static void ShowGameplayExitDialogueAdd() {}
    static void ShowBannerView() {}
    static void HideBannerView() {}

    // The rewarded video on the video network's placement "rewardedVideo"
    // (AdInitializerVideo.cpp): coins are paid only for a video watched to
    // the end, from the completion report.
    static bool CanShowIncentivizedVideo();
    static void ShowIncentivizedVideoGetCoins();
    static void ShowIncentivizedVideo();
    static void ShowIncentivizedVideo(std::function<void(bool)> onVideoPlayed);
    static void HandleShowResultGetCoins(ShowResult result);
    static void HandleShowResult(ShowResult result);
    static void RewardCoinsVideoPlay();
    static constexpr int kVideoCoins = 10000;

    // The main menu's link buttons.
    static void MoreAppsButtonPress() {}  // opens the brand's more-apps page
    static void RateUsButtonPress() {}  // opens the game's store page
    static void PrivacyPolicyButtonPress() {}  // opens the privacy address
    static void ShowMoreAppsPage() {}  // shows the more-apps page of the more-apps network
    static void FBButtonClick() {}  // opens the brand's Facebook page
    static void TwitterButtonClick() {}  // opens the brand's Twitter page
    static void GPlusButtonClick() {}  // opens the brand's Google+ page
};

}  // namespace bc
