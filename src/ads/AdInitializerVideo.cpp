/*
 * Plays the rewarded video and turns its one result into a coin payout, a log line or a yes/no
 * answer. Each public entry first checks that the network is initialized and the placement loaded,
 * then hands its own result handler to one shared helper. Coins are paid only on the path through
 * HandleShowResultGetCoins.
 */
#include "ads/AdInitializer.h"

#include "platform/adsdk/AdNetworks.h"
#include "platform/core/Log.h"
#include "progress/Balance.h"

namespace bc {
namespace {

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

// Plays the rewarded placement; a network that cannot show it after all
// (another ad took the screen) reports Failed at once.
void ShowRewarded(std::function<void(ShowResult)> done) {
    // The order matters: with another ad up, the short circuit means Show is never called, and the
    // handler gets Failed before this function returns.
    if (AdNetworks::Showing() == nullptr && AdNetworks::Video().Show(AdInitializer::kRewardedPlacement, done)) return;
    done(ShowResult::Failed);
}

}  // namespace

bool AdInitializer::CanShowIncentivizedVideo() {
    const StandInNetwork& video = AdNetworks::Video();
    return video.initialized() && video.IsLoaded(kRewardedPlacement);
}

void AdInitializer::ShowIncentivizedVideoGetCoins() {
    if (!CanShowIncentivizedVideo()) return;
    static const std::function<void(ShowResult)> handler = &AdInitializer::HandleShowResultGetCoins;
    ShowRewarded(handler);
}

void AdInitializer::ShowIncentivizedVideo() {
    if (!CanShowIncentivizedVideo()) return;
    static const std::function<void(ShowResult)> handler = &AdInitializer::HandleShowResult;
    ShowRewarded(handler);
}

void AdInitializer::ShowIncentivizedVideo(std::function<void(bool)> onVideoPlayed) {
    if (!CanShowIncentivizedVideo()) {
        // Unlike the other two entries, which return silently, this one answers false at once, so
        // a waiting caller is not left hanging.
        if (onVideoPlayed) onVideoPlayed(false);
        return;
    }
    ShowRewarded([onVideoPlayed = std::move(onVideoPlayed)](ShowResult result) {
        // Skipped and Failed both arrive as false; this path neither pays nor logs.
        if (onVideoPlayed) onVideoPlayed(result == ShowResult::Finished);
    });
}

void AdInitializer::HandleShowResultGetCoins(ShowResult result) {
    if (result == ShowResult::Finished) RewardCoinsVideoPlay();
    LogResult(result);
}

void AdInitializer::HandleShowResult(ShowResult result) { LogResult(result); }

void AdInitializer::RewardCoinsVideoPlay() {
    Balance::Change(Balance::kCoins, kVideoCoins);
    // Counts payouts, not coins: two finished videos add 20000 coins but raise this by 2.
    ++VideoCoinsPaid;
}

}  // namespace bc
