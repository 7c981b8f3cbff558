#include "platform/kits/Tween.h"

#include "platform/math/Mathf.h"

namespace bc {

void Tween::Start(float from, float to, float durationSeconds, Ease ease, float delaySeconds, TweenLoop loop) {
    from_ = from;
    to_ = to;
    duration_ = durationSeconds;
    ease_ = ease;
    loop_ = durationSeconds > 0 ? loop : TweenLoop::Once;  // a swing of no length has nowhere to go
    elapsed_ = 0;
    delay_ = delaySeconds > 0 ? delaySeconds : 0;
    running_ = true;
}

float Tween::Advance(float seconds) {
    if (!running_) return value();
    if (delay_ > 0) {
        delay_ -= seconds;
        if (delay_ > 0) return from_;
        seconds = -delay_;
        delay_ = 0;
    }
    elapsed_ += seconds;
    if (loop_ == TweenLoop::PingPong) {
        // Kept within one swing there and back, so a long run loses no precision.
        elapsed_ = Mathf::Repeat(elapsed_, 2 * duration_);
    } else if (elapsed_ >= duration_) {
        running_ = false;
    }
    return value();
}

float Tween::value() const {
    if (delay_ > 0) return from_;
    if (loop_ == TweenLoop::PingPong) {
        const float t = Mathf::PingPong(elapsed_, duration_) / duration_;
        return from_ + (to_ - from_) * Evaluate(ease_, t);
    }
    if (duration_ <= 0 || elapsed_ >= duration_) return to_;
    const float t = elapsed_ / duration_;
    return from_ + (to_ - from_) * Evaluate(ease_, t);
}

}  // namespace bc
