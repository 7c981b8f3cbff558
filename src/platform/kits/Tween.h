#pragma once
// A value eased from one number to another over a span of time. The owner
// advances it each frame; nothing is allocated. Once, it stops on the end;
// ping-pong, it swings back and forth between the two for as long as it runs.
#include "platform/math/Easing.h"

namespace bc {

enum class TweenLoop { Once, PingPong };

class Tween {
public:
    // Starts over from `from`; a duration of 0 or less lands on `to` at the next step.
    void Start(float from, float to, float durationSeconds, Ease ease = Ease::OutCubic, float delaySeconds = 0,
               TweenLoop loop = TweenLoop::Once);
    // Moves on by `seconds` and returns the value there.
    float Advance(float seconds);
    float value() const;
    bool running() const { return running_; }
    void Stop() { running_ = false; }

private:
    float from_ = 0, to_ = 0, duration_ = 0, elapsed_ = 0, delay_ = 0;
    Ease ease_ = Ease::OutCubic;
    TweenLoop loop_ = TweenLoop::Once;
    bool running_ = false;
};

}  // namespace bc
