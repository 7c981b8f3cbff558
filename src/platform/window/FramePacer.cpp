#include "platform/window/FramePacer.h"

#include <thread>

namespace bc {

void FramePacer::SetPeriod(double seconds) {
    period_ = std::chrono::duration<double>(seconds > 0 ? seconds : 0);
    started_ = false;
}

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point now) {
    if (!capped()) return now;
    const auto period = std::chrono::duration_cast<Clock::duration>(period_);
    if (!started_) {
        started_ = true;
        deadline_ = now + period;
        return deadline_;
    }
    deadline_ += period;
    // More than a frame late (a level loading, a slow frame): count from now
    // instead of hurrying the next frames through to make up.
    if (deadline_ + period < now) deadline_ = now;
    return deadline_ > now ? deadline_ : now;
}

double FramePacer::Wait() {
    const Clock::time_point now = Clock::now();
    const Clock::time_point until = NextDeadline(now);
    if (until <= now) return 0;
    std::this_thread::sleep_until(until);
    return std::chrono::duration<double>(Clock::now() - now).count();
}

}  // namespace bc
