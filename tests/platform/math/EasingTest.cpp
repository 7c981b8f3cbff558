/*
 * Checks the easing curves in two ways: general rules run over a table of curves, and single
 * points are compared with values worked out by hand. The end points are tested with a tolerance
 * because some curves reach them through rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/math/Easing.h"

namespace bc {
namespace {

// Kept by hand: a curve missing from this list skips the end point and monotonic tests.
const Ease kAll[] = {Ease::Linear,   Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
                     Ease::OutCubic, Ease::InOutCubic, Ease::InOutSine, Ease::OutBack};

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndClampsT) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Evaluate(e, 0), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, 1), 1.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, -3), 0.0f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, 7), 1.0f, 1e-5f);
    }
}

TEST(EasingTest, CurvesHaveTheirShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The points follow from the formulas: InOutSine at 0.25 is (1 - cos 45°) / 2 = 0.1464466, and
    // InOutCubic there is 4 * 0.25³ = 0.0625.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f},     {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InOutSine, 0.25f, 0.1464466f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " t=" << c.t;
    }
}

TEST(EasingTest, OnlyOutBackOvershootsAndOthersAreMonotonic) {
    for (Ease e : kAll) {
        float last = 0;
        float peak = 0;
        bool monotonic = true;
        for (int i = 1; i <= 100; ++i) {
            const float v = Evaluate(e, i / 100.0f);
            // The small slack forgives float rounding between neighbouring samples.
            monotonic = monotonic && v >= last - 1e-6f;
            peak = std::max(peak, v);
            last = v;
        }
        if (e == Ease::OutBack) {
            // OutBack must pass 1 by more than 0.05 before it settles back.
            EXPECT_GT(peak, 1.05f);
        } else {
            EXPECT_TRUE(monotonic) << static_cast<int>(e);
            EXPECT_LE(peak, 1.0f + 1e-6f) << static_cast<int>(e);
        }
    }
}

}  // namespace
}  // namespace bc
