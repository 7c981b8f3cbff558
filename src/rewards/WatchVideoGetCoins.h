#pragma once
// The watch-a-video-for-coins panel: shown only while a rewarded video is
// ready; pressing it plays the video, and coins come only for one watched
// to the end.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class WatchVideoGetCoins : public Component {
public:
    Ref<GameObject> UI;
    bool CanShow = false;

    BC_MESSAGES(WatchVideoGetCoins, {"WatchVideoAndGetCoins", &WatchVideoGetCoins::WatchVideoAndGetCoins})

    void LateUpdate() override;
    void WatchVideoAndGetCoins();
};

}  // namespace bc
