#pragma once
// A plain debug button over the screen that plays a rewarded video and
// only logs when the player earned it.
#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace bc {

class RewardedVideoButton : public Component {
public:
    std::string zoneId;  // placement asked about; empty is the default one
    int rewardQty = 250;

    void OnGUI() override;

private:
    std::function<void(bool)> onVideoPlayed_;
};

}  // namespace bc
