/*
 * Samples seeded value noise at many points to check that a seed fixes the result, that values
 * stay within -1 and 1, and that the tiled form repeats without a jump at its edge.
 */
#include "platform/core/ValueNoise.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

TEST(ValueNoise, SameSeedSameLandOtherSeedOtherLand) {
    const ValueNoise a(7), b(7), c(8);
    int differing = 0;
    for (int i = 0; i < 64; ++i) {
        const float x = float(i) * 0.37f, z = float(i) * -0.61f;
        EXPECT_EQ(a.At(x, z), b.At(x, z));
        EXPECT_GE(a.At(x, z), -1.0f);
        EXPECT_LE(a.At(x, z), 1.0f);
        if (a.At(x, z) != c.At(x, z)) ++differing;
    }
    // Two seeds may agree at a point by chance, so up to three of the 64 samples are allowed to
    // match.
    EXPECT_GT(differing, 60);
}

// A texture painted from the tiled noise must meet itself at its edges.
TEST(ValueNoise, TiledNoiseRepeatsAtItsPeriodAndIsSmoothAcrossTheSeam) {
    const ValueNoise n(42);
    const int period = 5;
    for (float x = 0; x < 5; x += 0.43f)
        for (float z = 0; z < 5; z += 0.51f) {
            EXPECT_NEAR(n.AtTiled(x, z, period), n.AtTiled(x + period, z, period), 1e-5f);
            // Two periods back makes z negative, so wrapping must also work below zero and over
            // more than one period.
            EXPECT_NEAR(n.AtTiled(x, z, period), n.AtTiled(x, z - 2 * period, period), 1e-5f);
        }
    EXPECT_NEAR(n.AtTiled(period - 1e-3f, 2.5f, period), n.AtTiled(0, 2.5f, period), 1e-2f);
}

}  // namespace
}  // namespace bc
