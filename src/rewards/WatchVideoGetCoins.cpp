/*
 * Asks the ad layer in each LateUpdate whether a video can be shown, and switches the panel only
 * when that differs.
 */
#include "rewards/WatchVideoGetCoins.h"

#include "ads/AdInitializer.h"

namespace bc {

void WatchVideoGetCoins::LateUpdate() {
    GameObject* ui = UI.get();
    if (!ui) return;
    CanShow = AdInitializer::CanShowIncentivizedVideo();
    if (ui->activeSelf() != CanShow) ui->SetActive(CanShow);
}

void WatchVideoGetCoins::WatchVideoAndGetCoins() { AdInitializer::ShowIncentivizedVideoGetCoins(); }

}  // namespace bc
