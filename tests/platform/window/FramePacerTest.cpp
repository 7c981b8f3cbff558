#include "platform/window/FramePacer.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(FramePacer, QuickFramesWaitForDeadlinesOnePeriodApart) {
    FramePacer pacer;
    pacer.SetPeriod(1.0 / 60);
    Clock::time_point now{};
    Clock::time_point last = pacer.NextDeadline(now);
    EXPECT_NEAR(Ms(last - now), 16.667, 0.01);
    for (int i = 0; i < 120; ++i) {
        now = last + microseconds(3000 + (i % 7) * 500);  // 3 to 6 ms of work after each wait
        const Clock::time_point until = pacer.NextDeadline(now);
        EXPECT_NEAR(Ms(until - last), 16.667, 0.01) << i;
        last = until;
    }
}

TEST(FramePacer, ALateFrameGoesAtOnceAndTheCountStartsAgain) {
    FramePacer pacer;
    pacer.SetPeriod(1.0 / 60);
    Clock::time_point now{};
    const Clock::time_point first = pacer.NextDeadline(now);
    // A little late: it goes at once, and the next one keeps the beat.
    now = first + milliseconds(20);
    EXPECT_EQ(pacer.NextDeadline(now), now);
    const Clock::time_point second = pacer.NextDeadline(now + milliseconds(2));
    EXPECT_NEAR(Ms(second - first), 2 * 16.667, 0.01);
    // Far behind (a level loading): no wait, and later frames are spaced
    // from now instead of hurrying to make up the missed ones.
    now = second + milliseconds(300);
    EXPECT_EQ(pacer.NextDeadline(now), now);
    const Clock::time_point next = pacer.NextDeadline(now + milliseconds(2));
    EXPECT_NEAR(Ms(next - now), 16.667, 0.01);
}

TEST(FramePacer, UncappedNeverWaits) {
    FramePacer pacer;
    EXPECT_FALSE(pacer.capped());
    const Clock::time_point now = Clock::now();
    EXPECT_EQ(pacer.NextDeadline(now), now);
    pacer.SetPeriod(1.0 / 60);
    pacer.SetPeriod(0);
    EXPECT_EQ(pacer.NextDeadline(now), now);
    EXPECT_EQ(pacer.Wait(), 0.0);
}

}  // namespace
}  // namespace bc
