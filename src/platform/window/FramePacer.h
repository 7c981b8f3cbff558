#pragma once
// Holds the game to the display's rate when the driver cannot (no vsync, or
// a virtual display that ignores it): each frame has a deadline one period
// after the last, and the main thread sleeps until it. A frame that runs
// late starts the count afresh rather than rushing the next ones to catch
// up. The deadlines are pure arithmetic on a steady clock, so the pacing is
// testable without sleeping.
#include <chrono>

namespace bc {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds per frame; 0 (or less) lets frames run as fast as they can.
    void SetPeriod(double seconds);
    double period() const { return period_.count(); }
    bool capped() const { return period_.count() > 0; }

    // The time until which a frame that ended at `now` waits (`now` itself
    // when uncapped or late), and the deadline the next frame counts from.
    Clock::time_point NextDeadline(Clock::time_point now);
    // Sleeps until NextDeadline(now()); returns the seconds slept.
    double Wait();

private:
    std::chrono::duration<double> period_{0};
    Clock::time_point deadline_{};
    bool started_ = false;
};

}  // namespace bc
