#include "platform/render/ResolutionScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace bc {
namespace {

constexpr double kTarget = 1000.0 / 60;

// A frame of a software renderer: a fixed part and a part that goes with
// the pixels (the square of the scale), with a little spread.
struct Machine {
    double fixedMs, fullPixelsMs;
    double Frame(float scale, int i) const {
        const double wobble = 1.0 + 0.04 * std::sin(double(i) * 1.7);
        return (fixedMs + fullPixelsMs * double(scale) * double(scale)) * wobble;
    }
};

// Runs `frames` frames and returns the scales seen after the first `settle`.
struct Stretch {
    float first = 1, last = 1, lowest = 2, highest = -1;
    int changes = 0;
};
Stretch Drive(ResolutionScaler& s, const Machine& m, int frames, int settle, float floor, float ceiling) {
    Stretch r;
    float scale = s.scale();
    for (int i = 0; i < frames; ++i) {
        const float next = s.Update(m.Frame(scale, i), kTarget, floor, ceiling);
        if (i >= settle) {
            if (i == settle) r.first = next;
            if (next != scale) ++r.changes;
            r.lowest = std::min(r.lowest, next);
            r.highest = std::max(r.highest, next);
        }
        scale = next;
    }
    r.last = scale;
    return r;
}

TEST(ResolutionScaler, LowersUnderSlowFramesUntilTheyFitAndThenHolds) {
    ResolutionScaler s;
    // 30 fps at full size, most of it pixels (the 1280 x 720 default level).
    const Machine slow{4, 29};
    const Stretch r = Drive(s, slow, 600, 300, 0.5f, 1.0f);
    EXPECT_LT(r.last, 0.8f);
    EXPECT_GT(r.last, 0.5f);
    EXPECT_LT(slow.Frame(r.last, 0), kTarget);  // frames now fit the display's rate
    EXPECT_EQ(r.changes, 0) << "settled, not hunting: " << r.lowest << ".." << r.highest;
}

TEST(ResolutionScaler, RisesBackWhenFramesHaveRoom) {
    ResolutionScaler s;
    Drive(s, Machine{4, 29}, 300, 0, 0.5f, 1.0f);
    ASSERT_LT(s.scale(), 0.8f);
    // The scene gets cheaper (the car drove out of the forest).
    const Stretch r = Drive(s, Machine{2, 8}, 600, 400, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(r.last, 1.0f);
    EXPECT_EQ(r.changes, 0);
}

TEST(ResolutionScaler, NeverLeavesTheQualityLevelsRange) {
    struct Case {
        Machine machine;
        float floor, ceiling;
        float expected;
    };
    const Case cases[] = {
        {{4, 200}, 0.5f, 1.0f, 0.5f},  // hopeless: rests on the floor
        {{4, 200}, 0.35f, 0.5f, 0.35f},  // the lowest level's own floor
        {{1, 2}, 0.5f, 1.0f, 1.0f},  // plenty of room: never above the ceiling
        {{1, 2}, 0.35f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        ResolutionScaler s;
        const Stretch r = Drive(s, c.machine, 800, 0, c.floor, c.ceiling);
        EXPECT_FLOAT_EQ(r.last, c.expected);
        EXPECT_GE(r.lowest, c.floor);
        EXPECT_LE(r.highest, c.ceiling);
    }
}

TEST(ResolutionScaler, DoesNotHuntOnAMachineAtTheEdge) {
    // Frames that sit right at the display's rate at full size, with a
    // spread that crosses it: the scale may step once, then must rest.
    for (double pixels : {10.0, 12.0, 13.0, 14.0, 16.0, 20.0, 40.0}) {
        ResolutionScaler s;
        const Stretch r = Drive(s, Machine{2, pixels}, 1200, 400, 0.5f, 1.0f);
        EXPECT_LE(r.changes, 1) << pixels << " ms of pixels: " << r.lowest << ".." << r.highest;
        EXPECT_LT(r.highest - r.lowest, 0.08f) << pixels;
    }
}

TEST(ResolutionScaler, RidesOutABusyMachinesNoise) {
    // Other programs taking the cores now and then: frames scatter by a
    // third either way around a cost that fits the band at about 0.7.
    ResolutionScaler s;
    unsigned seed = 12345;
    auto noise = [&] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 16) & 0x7fff) / 32767.0;  // 0..1
    };
    float scale = s.scale(), lowest = 2, highest = 0;
    int changes = 0;
    for (int i = 0; i < 2400; ++i) {
        const double cost = (3 + 20 * double(scale) * double(scale)) * (0.67 + 0.66 * noise());
        const float next = s.Update(cost, kTarget, 0.35f, 1.0f);
        if (i >= 400) {
            if (next != scale) ++changes;
            lowest = std::min(lowest, next);
            highest = std::max(highest, next);
        }
        scale = next;
    }
    // Small corrections now and then (at most one a hundred frames), never
    // a swing.
    EXPECT_LE(changes, 20) << lowest << ".." << highest;
    EXPECT_LT(highest - lowest, 0.12f) << changes << " changes";
}

TEST(ResolutionScaler, TakesBackAStepDownThatDoesNotMakeFramesQuicker) {
    struct Case {
        const char* what;
        double fixedMs, fullPixelsMs, copyMs;  // copyMs: scaling up the smaller image, paid below full size
    };
    const Case cases[] = {
        {"late, but not for its pixels", 19, 1, 0},
        {"the copy up costs more than the pixels saved", 11, 8, 7},
    };
    for (const Case& c : cases) {
        ResolutionScaler s;
        float scale = s.scale();
        int atFull = 0;
        for (int i = 0; i < 2400; ++i) {
            const double wobble = 1.0 + 0.04 * std::sin(double(i) * 1.7);
            const double cost =
                (c.fixedMs + c.fullPixelsMs * double(scale) * double(scale) + (scale < 1.0f ? c.copyMs : 0.0)) * wobble;
            scale = s.Update(cost, kTarget, 0.35f, 1.0f);
            if (scale == 1.0f) ++atFull;
        }
        // It may try now and then, but spends nearly all frames at full size.
        EXPECT_GT(atFull, 2400 * 9 / 10) << c.what;
        EXPECT_FLOAT_EQ(scale, 1.0f) << c.what;
    }
}

TEST(ResolutionScaler, TriesAStepDownThatNeverPaysLessAndLessOften) {
    // A large window on a software renderer: scaling the world up costs
    // about what drawing it at full size does, so no smaller size is ever
    // quicker, and every try is a stretch of slow frames.
    ResolutionScaler s;
    float scale = s.scale();
    int tries = 0, slowFrames = 0;
    constexpr int kFrames = 60 * 200;  // some minutes of driving
    for (int i = 0; i < kFrames; ++i) {
        const double wobble = 1.0 + 0.04 * std::sin(double(i) * 1.7);
        const double cost = (4 + 16 * double(scale) * double(scale) + (scale < 1.0f ? 14 : 0)) * wobble;
        const float next = s.Update(cost, kTarget, 0.35f, 1.0f);
        if (next < 1.0f && scale == 1.0f) ++tries;
        if (next < 1.0f) ++slowFrames;
        scale = next;
    }
    EXPECT_GE(tries, 1);  // it does look
    EXPECT_LE(tries, 10);  // a few minutes apart by the end, not every few seconds
    EXPECT_LT(slowFrames, kFrames / 50);
    EXPECT_FLOAT_EQ(scale, 1.0f);
}

TEST(ResolutionScaler, IgnoresHitchesAndStartsAgainForANewLevel) {
    ResolutionScaler s;
    // A level loading: a few frames of a quarter second change nothing.
    for (int i = 0; i < 40; ++i) s.Update(i % 10 == 0 ? 250.0 : 8.0, kTarget, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(s.scale(), 1.0f);
    Drive(s, Machine{4, 29}, 300, 0, 0.5f, 1.0f);
    ASSERT_LT(s.scale(), 1.0f);
    // Another quality level: its own ceiling, from the start.
    s.Update(8.0, kTarget, 0.35f, 0.5f);
    EXPECT_FLOAT_EQ(s.scale(), 0.5f);
}

}  // namespace
}  // namespace bc
