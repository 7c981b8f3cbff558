/*
 * Checks the scalar helpers: wrapping, angles, interpolation, stepping, rounding and damping. Most
 * tests run a table of Case3 rows through one function and print the inputs on failure. Where a
 * result has a range as well as a value, the range is checked separately, since a tolerance alone
 * would let a value just outside it pass.
 */
#include <gtest/gtest.h>

#include "platform/math/Mathf.h"

namespace bc {
namespace {

// One row of inputs and the result. Functions of two arguments leave c at 0 and ignore it.
struct Case3 {
    float a, b, c;
    float expected;
};

TEST(MathfTest, RepeatWrapsNegativesIntoRange) {
    // The last row is the hard one: -1e-7 + 360 rounds to exactly 360 in float, which is outside
    // the range, so the answer has to be 0.
    const Case3 cases[] = {
        {5, 3, 0, 2},        {-1, 360, 0, 359},    {-361, 360, 0, 359}, {720, 360, 0, 0},
        {-0.5f, 1, 0, 0.5f}, {3.25f, 1, 0, 0.25f}, {0, 5, 0, 0},        {-1e-7f, 360, 0, 0},
    };
    for (const Case3& c : cases) {
        const float r = Mathf::Repeat(c.a, c.b);
        EXPECT_NEAR(r, c.expected, 1e-4f) << "Repeat(" << c.a << ", " << c.b << ")";
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, c.b);
    }
}

TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    // The motion repeats every 4, twice the length: 5.5 wraps to 1.5 on the way up, and -1 wraps
    // to 3, which is 1 on the way down.
    const Case3 cases[] = {{0, 2, 0, 0}, {1, 2, 0, 1},       {2, 2, 0, 2},  {3, 2, 0, 1},
                           {4, 2, 0, 0}, {5.5f, 2, 0, 1.5f}, {-1, 2, 0, 1}, {-3, 2, 0, 1}};
    for (const Case3& c : cases) {
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << "PingPong(" << c.a << ")";
    }
}

TEST(MathfTest, DeltaAngleIsShortestSignedTurn) {
    // A half turn from 0 to 180 stays positive, and one degree more flips the sign: 181 becomes
    // -179. Whole turns drop out, so 1080 to -45 is just -45.
    const Case3 cases[] = {{0, 90, 0, 90},      {90, 0, 0, -90},     {350, 10, 0, 20},
                           {10, 350, 0, -20},   {0, 180, 0, 180},    {0, 720, 0, 0},
                           {-170, 170, 0, -20}, {1080, -45, 0, -45}, {0, 181, 0, -179}};
    for (const Case3& c : cases) {
        const float d = Mathf::DeltaAngle(c.a, c.b);
        EXPECT_NEAR(d, c.expected, 1e-4f) << "DeltaAngle(" << c.a << ", " << c.b << ")";
        EXPECT_GE(d, -180.0f);
        EXPECT_LE(d, 180.0f);
    }
}

TEST(MathfTest, LerpAngleBlendsTheShorterWay) {
    // 350 -> 10 crosses 0/360 rather than sweeping back through 180.
    const Case3 cases[] = {{350, 10, 0, 350},     {350, 10, 0.25f, 355}, {350, 10, 0.5f, 360},
                           {350, 10, 0.75f, 365}, {350, 10, 1, 370},     {10, 350, 0.5f, 0},
                           {0, 90, 0.5f, 45},     {0, 90, 2, 90},        {0, 90, -1, 0}};
    for (const Case3& c : cases) {
        const float r = Mathf::LerpAngle(c.a, c.b, c.c);
        // Compared as angles, because 360 and 0, or 365 and 5, are the same direction and either
        // form is accepted.
        EXPECT_NEAR(Mathf::DeltaAngle(r, c.expected), 0.0f, 1e-4f)
            << "LerpAngle(" << c.a << ", " << c.b << ", " << c.c << ") = " << r;
    }
}

TEST(MathfTest, LerpClampsAndInverseLerpUndoesIt) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    // The range may run downwards: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 4, 10), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);  // no divide by zero
}

TEST(MathfTest, SmoothStepEasesAndClamps) {
    // At t = 0.25 the curve t * t * (3 - 2t) gives 0.0625 * 2.5 = 0.15625. From 20 down to 10 that
    // is 20 - 1.5625 = 18.4375.
    const Case3 cases[] = {{0, 1, 0, 0},       {0, 1, 1, 1},  {0, 1, 0.5f, 0.5f}, {0, 1, 0.25f, 0.15625f},
                           {10, 20, 0.5f, 15}, {0, 1, -2, 0}, {0, 1, 3, 1},       {20, 10, 0.25f, 18.4375f}};
    for (const Case3& c : cases) { EXPECT_NEAR(Mathf::SmoothStep(c.a, c.b, c.c), c.expected, 1e-5f) << "t=" << c.c; }
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    const Case3 cases[] = {{0, 10, 3, 3},     {9, 10, 3, 10}, {0, -10, 4, -4},
                           {-9, -10, 4, -10}, {5, 5, 1, 5},   {0, 10, 0, 0}};
    for (const Case3& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.a, c.b, c.c), c.expected)
            << "MoveTowards(" << c.a << ", " << c.b << ", " << c.c << ")";
    }
    // Steps of 0.3 reach about 0.9 after three calls; the fourth must land on the target itself
    // and stay there, which is why the final check is exact.
    float v = 0;
    for (int i = 0; i < 20; ++i) {
        v = Mathf::MoveTowards(v, 1.0f, 0.3f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(v, 1.0f);
}

TEST(MathfTest, MoveTowardsAngleTurnsTheShortWay) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5.0f, 1e-4f);
    // Only 20 degrees separate 350 and 10, so a step of 50 stops at the target, and the result is
    // the target as given, 10 and not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10.0f, 1e-4f);
}

TEST(MathfTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it must count as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.5f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-1e-30f), -1.0f);
    EXPECT_EQ(Mathf::Sign(Mathf::NegativeInfinity), -1.0f);
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    // The tolerance grows with the larger value: at a million a gap of 0.5 passes and 2 fails,
    // while at 1 a gap of 0.00001 already fails.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    // Near zero there is almost nothing to scale by, so only gaps about the size of Epsilon pass.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
}

TEST(MathfTest, ClampMinMaxAndRounding) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(0.4f), 0.4f);
    EXPECT_EQ(Mathf::Min(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(Mathf::Max(2, 7), 7);
    EXPECT_EQ(Mathf::Abs(-2.5f), 2.5f);
    // A plain cast to int would give 0 here, because it cuts towards zero.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // Halves round away from zero, on both sides. Rounding halves to even would give 2 and -2.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 3);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -3);
    EXPECT_NEAR(Mathf::Atan2(1, 0) * Mathf::Rad2Deg, 90.0f, 1e-4f);
    EXPECT_NEAR(Mathf::Sin(90 * Mathf::Deg2Rad), 1.0f, 1e-6f);
    EXPECT_NEAR(Mathf::Log(8, 2), 3.0f, 1e-5f);
}

TEST(MathfTest, SmoothDampSettlesWithoutOvershootAndRespectsMaxSpeed) {
    float value = 0;
    float velocity = 0;
    float maxSeen = 0;
    for (int i = 0; i < 600; ++i) {
        // The velocity is passed by reference and carries over from call to call, so each scenario
        // below resets it along with the value.
        value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        maxSeen = Mathf::Max(maxSeen, value);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_LE(maxSeen, 10.0f);

    // A large frame step must not fling past the target either.
    value = 0;
    velocity = 0;
    value = Mathf::SmoothDamp(value, 1, velocity, 0.1f, Mathf::Infinity, 5.0f);
    EXPECT_LE(value, 1.0f);

    // Speed cap: 2 units/s for one second covers at most ~2 units.
    value = 0;
    velocity = 0;
    for (int i = 0; i < 60; ++i) {
        const float before = value;
        value = Mathf::SmoothDamp(value, 100, velocity, 0.5f, 2.0f, 1.0f / 60.0f);
        // At 2 units a second one frame may cover 2 / 60, about 0.033. The lower bound after the
        // loop makes sure that the cap slows the motion without stopping it.
        ASSERT_LE(value - before, 2.0f / 60.0f + 1e-4f);
    }
    EXPECT_GT(value, 0.5f);

    // No time passed: nothing moves.
    velocity = 3;
    // With a zero time step the velocity must come back unchanged as well, and no division by the
    // step may spoil it.
    EXPECT_EQ(Mathf::SmoothDamp(4, 10, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
}  // namespace bc
