#pragma once
// A screen whose picture barely moves on its own (the main menu: its camera
// drifts three degrees a second, less than a pixel a frame) asks the window
// to draw only every `interval`-th frame once the player has left it alone
// for a while. The game itself still runs every frame; any input, an
// uncovered or resized window, a screenshot or another screen draws every
// frame again at once. Only a window paced by the frame limiter skips:
// scripted runs, benchmarks and vsync draw every frame.
#include "platform/core/Component.h"

namespace bc {

class IdleFrameInterval : public Component {
public:
    int interval = 2;

    void OnEnable() override;
    void OnDisable() override;
    ~IdleFrameInterval() override;

    // What the enabled component asks for (at least 1), or 1 with none.
    static int Current();
};

}  // namespace bc
