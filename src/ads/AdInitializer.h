#pragma once
// The advertising layer. The game reports fixed moments (start button,
// level start, pause, result, back to the menu, exit dialogues, selection
// screen); for each the online settings name a source, a minimum delay of
// game time between interstitials applies, and a source with nothing ready
// falls back along the settings' failure order up to `TotalFailuresToTest`.
// It starts the six networks and analytics, keeps the two banners, shows
// cross-promotion icons and opens the brand's links.
//
// Nearly everything is process-wide. The class is also a component: the
// first one created starts the start-up sequence (settings, then brand,
// then the networks); the last one created is `intance`.
#include <functional>
#include <string>
#include <vector>

#include "ads/AdvertisementType.h"
#include "ads/ApplicationBrand.h"
#include "ads/IconAd.h"
#include "platform/adsdk/ShowResult.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class StandInNetwork;

// The zone video network's settings.
struct Constants {
    static inline std::string AppID;
    static inline std::string InterstitialZoneID;
    static inline std::string CurrencyZoneID;
};

class AdInitializer : public Component {
public:
    static inline bool DailyRewardCheck = false;
    static inline bool AllowedMoreAppsNetworkInitialization = false;
    static inline bool ShouldShowUpdateDialogue = false;
    static inline bool ShouldShowPrivacyDialogue = false;
    static inline bool ShouldShowInformationDialogue = false;
    static inline bool WillShowInformationDialogue = false;
    static inline bool WillShowPrivacyDialogue = false;
    static inline bool WillShowUpdateDialogueOnMainMenu = false;
    static inline std::string InformationDialogueText;
    static inline std::string InformationDialogueHeading;
    static inline std::string UpdateDialogueText;
    static inline std::string PrivacyDialogueText;
    static inline std::string PrivacyDialogueURL;
    static inline float InformationDialogueVersion = 0;
    static inline float UpdateDialogueVersion = 0;
    static inline int UpdateDialogueSkipCount = 0;
    static inline int TotalFailuresToTest = 10;
    static inline int CurrentFailureIndex = 0;
    static inline float AD_SHOW_DELAY = 60.0f;
    // The display network's interstitial and banner units, once created.
    static inline StandInNetwork* interstitial = nullptr;
    static inline StandInNetwork* bannerView = nullptr;
    static inline bool initialized = false;
    static inline Ref<AdInitializer> intance;
    static inline float LastTime = -1.0f;
    static inline std::vector<IconAd> Icons;
    static inline float DelayPerIconAd = 5.0f;
    static inline ApplicationBrand SelectedBrand;
    // The more-apps network's own settings (the signature is a secret).
    static inline std::string MoreAppsAppID;
    static inline std::string MoreAppsAppSignature;
    // The source of every interstitial shown in this process, in order.
    static inline std::vector<std::string> InterstitialsShown;

    // Instance fields, set by the scene.
    Template IconAdGO;
    std::string ANALYTICS_API_ANDROID;
    std::string ANALYTICS_API_IOS;
    std::string VIDEO_ADS;
    std::string VIDEO_PROJECT_ID;
    std::string adUnitId;
    std::string adUnitIdIntestetial;
    int TotalLevels = 10;  // the gameplay settings' level count, written at the end of start-up

    // The rewarded video on the video network's placement "rewardedVideo"
    // (AdInitializerVideo.cpp): coins are paid only for a video watched to
    // the end, from the completion report.
    static constexpr const char* kRewardedPlacement = "rewardedVideo";
    static bool CanShowIncentivizedVideo();
    static void ShowIncentivizedVideoGetCoins();
    static void ShowIncentivizedVideo();
    static void ShowIncentivizedVideo(std::function<void(bool)> onVideoPlayed);
    static void HandleShowResultGetCoins(ShowResult result);
    static void HandleShowResult(ShowResult result);
    static void RewardCoinsVideoPlay();
    static constexpr int kVideoCoins = 10000;
    // How many rewarded videos have paid their coins this run: the screens
    // the player returns to compare it with the count they last saw, so the
    // payout is shown once, on whichever screen is up.
    static inline int VideoCoinsPaid = 0;

    BC_MESSAGES(AdInitializer, {"ShowGameStartedAddNonStatic", &AdInitializer::ShowGameStartedAddNonStatic},
                {"ShowStartButtonPressAddNonStatic", &AdInitializer::ShowStartButtonPressAddNonStatic},
                {"ShowSelectionScreenEntredAdNonStatic", &AdInitializer::ShowSelectionScreenEntredAdNonStatic},
                {"ShowGamePlayStartAddNonStatic", &AdInitializer::ShowGamePlayStartAddNonStatic},
                {"ShowGamePausedAddNonStatic", &AdInitializer::ShowGamePausedAddNonStatic},
                {"ShowGameCompleteScreenAddNonStatic", &AdInitializer::ShowGameCompleteScreenAddNonStatic},
                {"ShowGameFaillScreenAddNonStatic", &AdInitializer::ShowGameFaillScreenAddNonStatic},
                {"ShowBackToMainMenuScreenAddNonStatic", &AdInitializer::ShowBackToMainMenuScreenAddNonStatic},
                {"ShowBannerViewNonStatic", &AdInitializer::ShowBannerViewNonStatic},
                {"HideBannerViewNonStatic", &AdInitializer::HideBannerViewNonStatic})

    void Awake() override;

    // The moments.
    static void ShowGameStartedAdd();
    static void ShowStartButtonPressAdd();
    static void ShowSelectionScreenEntredAd();
    static void ShowGamePlayStartAdd();
    static void ShowGamePausedAdd();
    static void ShowGameCompleteScreenAdd();
    static void ShowGameFaillScreenAdd();
    static void ShowBackToMainMenuScreenAdd();
    static void ShowMainMenuExitDialogueAdd();
    static void ShowGameplayExitDialogueAdd();
    // Their twins, for buttons.
    void ShowGameStartedAddNonStatic() { ShowGameStartedAdd(); }
    void ShowStartButtonPressAddNonStatic() { ShowStartButtonPressAdd(); }
    void ShowSelectionScreenEntredAdNonStatic() { ShowSelectionScreenEntredAd(); }
    void ShowGamePlayStartAddNonStatic() { ShowGamePlayStartAdd(); }
    void ShowGamePausedAddNonStatic() { ShowGamePausedAdd(); }
    void ShowGameCompleteScreenAddNonStatic() { ShowGameCompleteScreenAdd(); }
    void ShowGameFaillScreenAddNonStatic() { ShowGameFaillScreenAdd(); }
    void ShowBackToMainMenuScreenAddNonStatic() { ShowBackToMainMenuScreenAdd(); }
    void ShowBannerViewNonStatic() { ShowBannerView(); }
    void HideBannerViewNonStatic() { HideBannerView(); }

    // The request pipeline.
    static void ShowAdWithEventType(AdvertisementEventType t);
    static void ShowAdWithAdEvent(AdvertisementType source);
    static void ShowAdWithAdEventUnconditionally(AdvertisementType source);
    static void ShowAdOnAdFailure(AdvertisementType source);
    static AdvertisementType FindNextAdEventToShowOnAdEventFailure(AdvertisementType source);
    static bool IncrementAndTestFailure();

    static void ShowDisplayNetworkInterstitial();
    static void ShowMoreAppsNetworkAd();
    static void ShowVideoNetworkAd();
    static void ShowBannerNetworkInterstitial();
    static void ShowZoneVideoNetworkAd();
    static void ShowPlacementVideoNetworkAd();
    static void ShowIconAd();
    static void ShowIconAdWithEventType(AdvertisementEventType t);

    // Banners: the banner network's is the main one, the display network's
    // the fallback.
    static void ShowBannerView();
    static void HideBannerView();
    static void StartGamePlay() { HideBannerView(); }
    static void BannerNetworkBannerFailed();

    // Links, opened in the system browser.
    static void MoreAppsButtonPress();
    static void FBButtonClick();
    static void TwitterButtonClick();
    static void GPlusButtonClick();
    static void PrivacyPolicyButtonPress();
    static void RateUsButtonPress();
    static void ShowMoreAppsPage();

    static void LogAnalyticsEvent(const std::string& name);

    static const std::string& GetbundleIdentifier();
    static const std::string& GetbundleVersion();
    static const std::string& GetproductName();

    // The start-up sequence.
    static void AdFileDidLoaded();
    static void InitializeAndLoadAllAds();
    static void InitializeIdsStatic();
    static void LoadAdsStatic();
    static void CacheMoreAppsNetwork(const std::string& location);

    void InitializeApplicationBrand();
    void InitializeIds();
    void LoadAds();
    void CreateInterstitial();
    void RequestInterstetial();
    void CreateDisplayNetworkBanner();
    void OnInterClosed();
    void OnInterDidLoaded();
    void OnInterFailedToLoad();
    void OnBannerFailedToLoad();
    void onBannerNetworkEventReceived(const std::string& ev);

    // Back to a fresh process: every static field at its default, the
    // settings handler forgotten (a new run inside one process: tests).
    static void ResetProcessState();
    // The start-up sequence has begun in this process.
    static bool startupBegun();
    // `intance`, or while none is alive the component that began the
    // start-up (it outlives scene changes).
    static AdInitializer* Live();
};

}  // namespace bc
