#pragma once
// Paints the fill of the countdown's time bar: its usual colour while there
// is time, the warning colour while the hurry warning shows and from then
// on, so the last seconds stay marked after the warning text has gone.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

namespace bc {
class Timer;
}

namespace bc::scenes {

class TimeBarColour : public Component {
public:
    Ref<Image> fill;
    Ref<Timer> timer;
    Color normal{0.3f, 0.85f, 0.35f, 1};
    Color warning{1, 0.25f, 0.1f, 1};

    bool Warning() const;
    void LateUpdate() override;
};

}  // namespace bc::scenes
