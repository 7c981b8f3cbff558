/*
 * Draws an immediate-mode button on each GUI pass, labelled by whether the video network has an ad
 * loaded for the zone; a press hands the ad layer one callback, built once and kept.
 */
#include "rewards/RewardedVideoButton.h"

#include "ads/AdInitializer.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/core/Log.h"
#include "platform/ui/Gui.h"

namespace bc {

void RewardedVideoButton::OnGUI() {
    const StandInNetwork& video = AdNetworks::Video();
    const bool ready = video.initialized() && video.IsLoaded(zoneId);
    if (!GUI::Button(Rect{10, 10, 250, 200}, ready ? "Show Ad" : "Waiting...")) return;
    if (!onVideoPlayed_) {
        onVideoPlayed_ = [](bool played) {
            if (played) Log::Info("Incentivize User");
        };
    }
    AdInitializer::ShowIncentivizedVideo(onVideoPlayed_);
}

}  // namespace bc
