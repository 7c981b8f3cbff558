#pragma once
// Sounds of a menu screen that fall silent while a full-screen ad covers
// the game (the ad is the only thing on the screen, so it is the only thing
// heard), and come back when it is gone.
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class QuietUnderAds : public Component {
public:
    std::vector<Ref<AudioSource>> sources;

    void LateUpdate() override;
};

}  // namespace bc
