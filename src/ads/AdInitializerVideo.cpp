#include "ads/AdInitializer.h"

#include "ads/StandInVideoNetwork.h"
#include "platform/core/Log.h"
#include "progress/Balance.h"

namespace bc {
namespace {

constexpr const char* kPlacement = "rewardedVideo";

void LogResult(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            Log::Info("The ad was successfully shown.");
            break;
        case ShowResult::Skipped:
            Log::Info("The ad was skipped before reaching the end.");
            break;
        case ShowResult::Failed:
            Log::Error("The ad failed to be shown.");
            break;
    }
}

}  // namespace

bool AdInitializer::CanShowIncentivizedVideo() { return StandInVideoNetwork::IsReady(kPlacement); }

void AdInitializer::ShowIncentivizedVideoGetCoins() {
    if (!CanShowIncentivizedVideo()) return;
    StandInVideoNetwork::Show(kPlacement, &AdInitializer::HandleShowResultGetCoins);
}

void AdInitializer::ShowIncentivizedVideo() {
    if (!CanShowIncentivizedVideo()) return;
    StandInVideoNetwork::Show(kPlacement, &AdInitializer::HandleShowResult);
}

void AdInitializer::ShowIncentivizedVideo(std::function<void(bool)> onVideoPlayed) {
    if (!CanShowIncentivizedVideo()) {
        if (onVideoPlayed) onVideoPlayed(false);
        return;
    }
    StandInVideoNetwork::Show(kPlacement, [onVideoPlayed = std::move(onVideoPlayed)](ShowResult result) {
        if (onVideoPlayed) onVideoPlayed(result == ShowResult::Finished);
    });
}

void AdInitializer::HandleShowResultGetCoins(ShowResult result) {
    if (result == ShowResult::Finished) RewardCoinsVideoPlay();
    LogResult(result);
}

void AdInitializer::HandleShowResult(ShowResult result) { LogResult(result); }

void AdInitializer::RewardCoinsVideoPlay() { Balance::Change(Balance::kCoins, kVideoCoins); }

}  // namespace bc
