#include "platform/window/IdleRedraw.h"

#include <gtest/gtest.h>

#include <string>

namespace bc {
namespace {

// A power of two, so the frames add up to exactly two seconds.
constexpr float kFrame = 1.0f / 64;

// Frames drawn out of `frames` of kFrame each.
int Drawn(IdleRedraw& idle, int frames, int interval, float seconds = kFrame) {
    int drawn = 0;
    for (int i = 0; i < frames; ++i) drawn += idle.Draw(seconds, interval) ? 1 : 0;
    return drawn;
}

// Frames in the two seconds before a screen counts as left alone.
constexpr int kAwakeFrames = 128;

TEST(IdleRedraw, AScreenLeftAloneIsDrawnEveryIntervalthFrameAfterTwoSeconds) {
    struct Case {
        int interval, drawnOf60;
    };
    for (const Case c : {Case{1, 60}, Case{2, 30}, Case{3, 20}, Case{0, 60}, Case{-4, 60}}) {
        IdleRedraw idle;
        EXPECT_EQ(Drawn(idle, kAwakeFrames, c.interval), kAwakeFrames) << "interval " << c.interval;
        EXPECT_EQ(Drawn(idle, 60, c.interval), c.drawnOf60) << "interval " << c.interval;
    }
}

TEST(IdleRedraw, TheSkippedFramesAreEvenlySpreadAndEveryFrameOfThemIsResting) {
    IdleRedraw idle;
    Drawn(idle, kAwakeFrames, 2);
    EXPECT_FALSE(idle.resting());
    std::string pattern;
    for (int i = 0; i < 8; ++i) {
        pattern += idle.Draw(kFrame, 2) ? 'D' : '-';
        EXPECT_TRUE(idle.resting()) << i;
    }
    EXPECT_EQ(pattern, "-D-D-D-D");
    idle.Wake();
    idle.Draw(kFrame, 2);
    EXPECT_FALSE(idle.resting());
    idle.Draw(kFrame, 1);
    EXPECT_FALSE(idle.resting());
}

TEST(IdleRedraw, InputOrANewIntervalDrawsEveryFrameForTwoMoreSeconds) {
    IdleRedraw idle;
    Drawn(idle, kAwakeFrames + 10, 2);
    idle.Wake();
    EXPECT_EQ(Drawn(idle, kAwakeFrames, 2), kAwakeFrames) << "woken by input";
    EXPECT_EQ(Drawn(idle, 10, 2), 5);
    // The screen changed what it asks for (another panel, then back).
    EXPECT_EQ(Drawn(idle, 10, 1), 10);
    EXPECT_EQ(Drawn(idle, kAwakeFrames, 2), kAwakeFrames);
    EXPECT_EQ(Drawn(idle, 10, 2), 5);
}

TEST(IdleRedraw, QuietnessIsCountedInGameTime) {
    IdleRedraw idle;
    // Stopped game time (or a broken frame time) never counts as quiet.
    EXPECT_EQ(Drawn(idle, 600, 2, 0.0f), 600);
    EXPECT_EQ(Drawn(idle, 600, 2, -1.0f), 600);
    // Long frames get there in fewer of them.
    EXPECT_EQ(Drawn(idle, 16, 2, 0.125f), 16);
    EXPECT_EQ(Drawn(idle, 10, 2, 0.125f), 5);
}

}  // namespace
}  // namespace bc
