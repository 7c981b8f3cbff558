#pragma once
// The advertising layer's moments: the game reports each point at which an
// interstitial may show or the banner may change. The networks are not wired
// yet, so every moment returns at once and shows nothing; callers rely on no
// result.
namespace bc {

class AdInitializer {
public:
    // Set once the start-up sequence has loaded the networks.
    static inline bool initialized = false;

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
};

}  // namespace bc
