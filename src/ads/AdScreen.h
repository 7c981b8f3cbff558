#pragma once
// What the advertising networks put on the screen, and their heartbeat.
// One per run, in the persistent scene: each frame it moves the downloads
// and the networks on (real time: a network's clock does not slow with the
// game), appends the frame's analytics at the end of the frame, and draws
// the full-screen ad on show (the network's name, a countdown, a close
// button once allowed) and the banner strip at the top.
#include <array>

#include "platform/core/Component.h"

namespace bc {

class AdScreen : public Component {
public:
    // Makes the one AdScreen of the running engine if there is none.
    static void EnsureExists();
    // Closes the full-screen ad on show, as its close button does; false
    // when none is shown or it cannot be closed yet.
    static bool CloseShownAd();

    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;

private:
    std::array<char, 96> countdown_{};
};

}  // namespace bc
