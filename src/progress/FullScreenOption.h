#pragma once
// F5 switches between full screen at the display's resolution and a
// 1280 x 720 window.
#include "platform/core/Component.h"

namespace bc {

class FullScreenOption : public Component {
public:
    static constexpr int kWindowWidth = 1280, kWindowHeight = 720;

    void Update() override;
    static void Toggle();
};

}  // namespace bc
