#include "platform/window/IdleRedraw.h"

namespace bc {

void IdleRedraw::Wake() {
    quietSeconds_ = 0;
    sinceDrawn_ = 0;
}

bool IdleRedraw::Draw(float gameSeconds, int interval) {
    // A screen that just asked (the main panel back from the garage) slides
    // in first.
    if (interval != interval_) {
        interval_ = interval;
        Wake();
    }
    resting_ = interval > 1 && quietSeconds_ >= kIdleAfterSeconds;
    if (!resting_) {
        if (gameSeconds > 0) quietSeconds_ += gameSeconds;
        sinceDrawn_ = 0;
        return true;
    }
    if (++sinceDrawn_ < interval) return false;
    sinceDrawn_ = 0;
    return true;
}

}  // namespace bc
