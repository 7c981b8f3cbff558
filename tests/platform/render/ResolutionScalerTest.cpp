#include "platform/render/ResolutionScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/render/QualitySettings.h"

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
// `frame(scale, i)` is frame i's time at that scale.
template <class Frame>
Stretch DriveBy(ResolutionScaler& s, Frame frame, int frames, int settle, float floor, float ceiling) {
    Stretch r;
    float scale = s.scale();
    for (int i = 0; i < frames; ++i) {
        const float next = s.Update(frame(scale, i), kTarget, floor, ceiling);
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
Stretch Drive(ResolutionScaler& s, const Machine& m, int frames, int settle, float floor, float ceiling) {
    return DriveBy(s, [&](float scale, int i) { return m.Frame(scale, i); }, frames, settle, floor, ceiling);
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

// The level-1 drive at quality 3, 1280 x 720, on two rasteriser threads,
// as the bench measured it with the scale pinned: frame time against the
// pixel share drawn (the game's own work is a floor the pixels sink into;
// full size has no copy up, which 0.99 pays). Between the points, straight
// in the pixel share.
struct Recorded {
    struct Point {
        float scale;
        double ms;
    };
    static constexpr Point kPoints[] = {{0.35f, 15.6}, {0.5f, 16.6}, {0.7f, 21.8}, {0.99f, 27.0}};
    static double Ms(float scale) {
        if (scale >= 1.0f) return 22.0;
        const double p = double(scale) * double(scale);
        for (std::size_t i = 1; i < std::size(kPoints); ++i) {
            const double p0 = double(kPoints[i - 1].scale) * kPoints[i - 1].scale;
            const double p1 = double(kPoints[i].scale) * kPoints[i].scale;
            if (p <= p1 || i + 1 == std::size(kPoints))
                return kPoints[i - 1].ms + (kPoints[i].ms - kPoints[i - 1].ms) * (p - p0) / (p1 - p0);
        }
        return kPoints[0].ms;
    }
};

// A busy machine's noise: each frame off by up to `spread` either way.
struct Noise {
    std::uint32_t seed;
    double spread;
    double operator()() {
        seed = seed * 1664525u + 1013904223u;
        return 1.0 + spread * (double(seed >> 8) / double(1u << 24) * 2.0 - 1.0);
    }
};

// A drive of `frames` frames on a noisy machine, watched over its second
// half.
template <class Cost>
Stretch Settle(Cost cost, Noise noise, float floor, float ceiling, int frames = 2400) {
    ResolutionScaler s;
    return DriveBy(s, [&](float scale, int) { return cost(scale) * noise(); }, frames, frames / 2, floor, ceiling);
}

// Late at full size, the copy up making the first step down look like no
// gain, the pixels paying lower down: the scale finds the size that holds
// the display's rate, the same one run after run on a busy machine.
TEST(ResolutionScaler, FindsTheSizeThatHoldsTheRateAndTheSameOneEveryRun) {
    struct Case {
        const char* what;
        double spread;
    };
    const Case cases[] = {{"steady", 0.02}, {"busy", 0.15}, {"very busy", 0.3}};
    for (const Case& c : cases) {
        float lowest = 2, highest = -1;
        for (std::uint32_t seed = 1; seed <= 8; ++seed) {
            const Stretch r = Settle(Recorded::Ms, Noise{seed * 7919u, c.spread}, 0.35f, 1.0f);
            // 0.5 gives 60 fps, 0.35 hardly more: the least blur that holds it.
            EXPECT_GE(r.last, 0.4f) << c.what << " seed " << seed;
            EXPECT_LE(r.last, 0.55f) << c.what << " seed " << seed;
            EXPECT_LE(r.changes, 2) << c.what << " seed " << seed << ": " << r.lowest << ".." << r.highest;
            lowest = std::min(lowest, r.last);
            highest = std::max(highest, r.last);
        }
        EXPECT_LE(highest - lowest, 0.1f + 1e-4f) << c.what;
    }
}

// The same course at each quality level: the higher the level, the more
// each pixel and the frame's own work cost, and the level's own range of
// scale. Where a level misses the display's rate, no higher level is
// quicker than it.
TEST(ResolutionScaler, AHigherQualityIsNeverQuickerThanALowerOne) {
    struct Course {
        const char* what;
        double gameMs, pixelsMs, copyMs;  // all 0: the recorded drive's
    };
    const Course courses[] = {
        {"the recorded drive", 0, 0, 0},
        {"light", 3, 14, 2},
        {"pixels heavy", 4, 30, 3},
        {"the heaviest", 9, 30, 7},
        {"busy elsewhere", 17, 4, 2},
    };
    for (const Course& c : courses) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            double slower = 0;
            for (int q = 0; q < 6; ++q) {
                const QualityLevel& level = QualitySettings::Level(q);
                const double weight = 1.0 + 0.1 * (q - 3);
                auto cost = [&](float s) {
                    if (c.pixelsMs == 0) return Recorded::Ms(s) * weight;
                    return (c.gameMs + c.pixelsMs * double(s) * double(s)) * weight + (s < 1.0f ? c.copyMs : 0.0);
                };
                const Stretch r =
                    Settle(cost, Noise{seed * 131u + std::uint32_t(q), 0.1}, level.minRenderScale, level.renderScale);
                const double ms = std::max(cost(r.last), kTarget);  // frames that fit show at the rate
                EXPECT_GE(ms, slower * 0.97) << c.what << ", seed " << seed << ", " << level.name << " at " << r.last;
                slower = std::max(slower, ms);
            }
        }
    }
}

// A level starting: its first frames twice as slow as the drive after
// them. What the scale learned then does not hold it down once frames have
// room at full size.
TEST(ResolutionScaler, ClimbsBackAfterASlowStart) {
    struct Case {
        double gameMs, fullPixelsMs, copyMs, startSlower;
        int startFrames;
    };
    const Case cases[] = {{4, 8, 1, 2.0, 100}, {3, 9, 2, 1.8, 100}};
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            ResolutionScaler s;
            Noise noise{seed * 7919u, 0.1};
            float scale = s.scale();
            for (int i = 0; i < 1800; ++i) {
                const double start = i < c.startFrames ? c.startSlower : 1.0;
                const double cost = c.gameMs + c.fullPixelsMs * double(scale) * double(scale) + (scale < 1.0f ? c.copyMs : 0.0);
                scale = s.Update(cost * start * noise(), kTarget, 0.35f, 1.0f);
            }
            EXPECT_GE(scale, 0.95f) << c.gameMs << " + " << c.fullPixelsMs << " ms, seed " << seed;
        }
    }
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
