/*
 * Checks the vector types against small cases worked out by hand. Results that floats hold exactly
 * are compared with ==, while those that go through a square root or trigonometry get a tolerance.
 * Besides plain arithmetic, the tests pin down the edges: zero and near-zero vectors, factors
 * outside 0 to 1, and the sign of turns.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace bc {
namespace {

using test::VecNear;

// Evaluated while compiling, so Cross, the named directions and == must stay constexpr. The three
// cases follow the cycle right, up, forward; swapping the operands flips the sign, which the
// run-time check of up and right giving back covers.
static_assert(Vector3::Cross(Vector3::right(), Vector3::up()) == Vector3::forward());
static_assert(Vector3::Cross(Vector3::up(), Vector3::forward()) == Vector3::right());
static_assert(Vector3::Cross(Vector3::forward(), Vector3::right()) == Vector3::up());

TEST(Vector3Test, ArithmeticAndExactEquality) {
    const Vector3 a{1, 2, 3};
    const Vector3 b{4, -5, 6};
    EXPECT_EQ(a + b, (Vector3{5, -3, 9}));
    EXPECT_EQ(a - b, (Vector3{-3, 7, -3}));
    EXPECT_EQ(-a, (Vector3{-1, -2, -3}));
    EXPECT_EQ(a * 2.0f, (Vector3{2, 4, 6}));
    EXPECT_EQ(2.0f * a, (Vector3{2, 4, 6}));
    EXPECT_EQ(a / 2.0f, (Vector3{0.5f, 1, 1.5f}));
    EXPECT_EQ(Vector3::Scale(a, b), (Vector3{4, -10, 18}));
    // Equality has no tolerance: a difference of 0.0001 in one component is enough to make two
    // vectors unequal.
    EXPECT_NE(a, (Vector3{1, 2, 3.0001f}));
    // 1*4 + 2*(-5) + 3*6 = 12.
    EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 12.0f);
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::right()), Vector3::back());
    // Min and Max choose per component rather than one whole vector, so the result mixes a and b.
    EXPECT_EQ(Vector3::Min(a, b), (Vector3{1, -5, 3}));
    EXPECT_EQ(Vector3::Max(a, b), (Vector3{4, 2, 6}));
    EXPECT_EQ(Vector3{}, Vector3::zero());
}

TEST(Vector3Test, LengthsAndNormalisation) {
    const Vector3 v{3, 0, 4};
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 25.0f);
    EXPECT_TRUE(VecNear(v.Normalized(), {0.6f, 0, 0.8f}));
    // A vector this short counts as having no direction and gives zero, not a unit vector along x.
    EXPECT_EQ(Vector3(Vector3{1e-7f, 0, 0}).Normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::zero().Normalized(), Vector3::zero());
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    // Clamping only shortens: length 10 is cut to 2 with the direction kept, and a vector already
    // within the limit comes back exactly as it was.
    EXPECT_TRUE(VecNear(Vector3::ClampMagnitude({0, 10, 0}, 2), {0, 2, 0}));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3::up(), 2), Vector3::up());
}

TEST(Vector3Test, LerpClampsAndMoveTowardsStopsAtTarget) {
    const Vector3 a{0, 0, 0};
    const Vector3 b{10, 0, -10};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), (Vector3{5, 0, -5}));
    // The factor 2 is held to 1 and -1 to 0, so the ends are hit exactly. Only LerpUnclamped goes
    // on past b.
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{20, 0, -20}));
    EXPECT_TRUE(VecNear(Vector3::MoveTowards(a, {0, 0, 10}, 3), {0, 0, 3}));
    // Only 1 m is left and the step allows 3, so the result is the target itself, not 12.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 3), (Vector3{0, 0, 10}));
    // With no distance left there is no direction to move in; dividing by that distance would give
    // NaN.
    EXPECT_EQ(Vector3::MoveTowards(b, b, 1), b);
}

TEST(Vector3Test, AnglesAreInDegreesAndSignFollowsLeftHandedTurns) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), {1, 0, 1}), 45.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f, 1e-4f);
    // Looser than the other angles because an arc cosine is steep near 1: a rounding error of 6e-8
    // in the cosine already shows as about 0.02 degrees.
    EXPECT_NEAR(Vector3::Angle({2, 2, 2}, {5, 5, 5}), 0.0f, 0.05f);
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // Turning forward towards right is a positive turn about up.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // The sign is that of the cross product measured along the axis: forward x down is right, so
    // this turn is positive about right.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::down(), Vector3::right()), 90.0f, 1e-4f);
}

TEST(Vector3Test, ProjectionsSplitAVector) {
    const Vector3 v{3, 4, 5};
    // Deliberately not of unit length, so the projection has to divide by the squared length: dot
    // 8, over 4, times n gives 4. Without the division y would be 16.
    const Vector3 n{0, 2, 0};
    EXPECT_TRUE(VecNear(Vector3::Project(v, n), {0, 4, 0}));
    EXPECT_TRUE(VecNear(Vector3::ProjectOnPlane(v, n), {3, 0, 5}));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    // v - 2*dot(v, n)*n with dot -1 adds 2 to y, turning -1 into 1.
    EXPECT_TRUE(VecNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0}));
}

TEST(Vector2Test, BasicOperations) {
    const Vector2 a{3, 4};
    EXPECT_EQ(a + Vector2::one(), (Vector2{4, 5}));
    EXPECT_EQ(a - Vector2::one(), (Vector2{2, 3}));
    EXPECT_EQ(-a, (Vector2{-3, -4}));
    EXPECT_EQ(a * 2.0f, (Vector2{6, 8}));
    EXPECT_EQ(a / 2.0f, (Vector2{1.5f, 2}));
    EXPECT_FLOAT_EQ(a.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Dot(a, {1, -1}), -1.0f);
    EXPECT_FLOAT_EQ(Vector2::Distance(a, Vector2::zero()), 5.0f);
    EXPECT_TRUE(Vector2::ApproximatelyEqual(a.Normalized(), {0.6f, 0.8f}));
    EXPECT_EQ(Vector2::zero().Normalized(), Vector2::zero());
    // Clamps like the 3D version: a factor of 3 ends at a.
    EXPECT_EQ(Vector2::Lerp(Vector2::zero(), a, 3.0f), a);
}

TEST(Vector4Test, BasicOperations) {
    const Vector4 a{1, 2, 3, 4};
    EXPECT_EQ(a + Vector4::one(), (Vector4{2, 3, 4, 5}));
    EXPECT_EQ(a * 0.5f, (Vector4{0.5f, 1, 1.5f, 2}));
    EXPECT_FLOAT_EQ(Vector4::Dot(a, a), 30.0f);
    EXPECT_EQ(Vector4::FromVector3({1, 2, 3}, 1).xyz(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Vector4::Lerp(Vector4::zero(), a, 0.5f), (Vector4{0.5f, 1, 1.5f, 2}));
    // w counts towards the length: 4 / 5 = 0.8. Leaving it out would divide by 3.
    EXPECT_NEAR(Vector4(Vector4{0, 0, 3, 4}).Normalized().w, 0.8f, 1e-6f);
}

}  // namespace
}  // namespace bc
