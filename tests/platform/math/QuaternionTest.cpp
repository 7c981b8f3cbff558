/*
 * Checks rotations mostly by what they do to vectors, because q and -q are the same orientation
 * and their components cannot be compared directly. The first tests fix the conventions (turning
 * direction, Euler order, product order) and the later ones lean on them, building expected
 * results with Euler and AngleAxis. Angles are in degrees throughout. Degenerate input, such as a
 * zero axis, opposite directions or a pitch straight up, must still give a usable rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MathTestSupport.h"
#include "platform/math/Quaternion.h"

namespace bc {
namespace {

using test::SameRotation;
using test::VecNear;

// One row: the vector input, turned by euler, must land on expected.
struct TurnCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Pins the handedness and the Z, X, Y application order.
TEST(QuaternionTest, EulerTurnsAxesTheLeftHandedWay) {
    const TurnCase cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},
        {{0, -90, 0}, Vector3::forward(), Vector3::left()},
        {{0, 180, 0}, Vector3::forward(), Vector3::back()},
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},
        {{0, 0, 90}, Vector3::up(), Vector3::left()},
        // X applies before Y: pitch forward to down, then yaw leaves down alone.
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        // Z applies before Y: roll up to left, then yaw turns left to forward.
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},
        // Z applies before X: roll right to up, then pitch turns up to forward.
        {{90, 0, 90}, Vector3::right(), Vector3::forward()},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")");
        EXPECT_TRUE(VecNear(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(QuaternionTest, EulerMatchesAngleAxisProductAndCompositionAppliesRightFirst) {
    const Vector3 angles[] = {{10, 20, 30}, {-75, 140, 200}, {33, -12, 5}};
    for (const Vector3& e : angles) {
        // The rightmost factor acts first, so this product rolls about z, then pitches about x,
        // then yaws about y.
        const Quaternion expected = Quaternion::AngleAxis(e.y, Vector3::up()) *
            Quaternion::AngleAxis(e.x, Vector3::right()) * Quaternion::AngleAxis(e.z, Vector3::forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), expected));
    }
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::right());
    // Pitch goes first and takes forward to down, which a yaw about the vertical leaves alone. In
    // the next line yaw goes first and takes forward to right, which the pitch about that axis
    // leaves alone.
    EXPECT_TRUE(VecNear((yaw * pitch) * Vector3::forward(), Vector3::down()));
    EXPECT_TRUE(VecNear((pitch * yaw) * Vector3::forward(), Vector3::right()));
    const Vector3 v{0.3f, -2.0f, 1.5f};
    const Quaternion a = Quaternion::Euler(20, 40, 60);
    const Quaternion b = Quaternion::Euler(-70, 15, 100);
    EXPECT_TRUE(VecNear((a * b) * v, a * (b * v)));
}

// One row for the round trip. When gimbal is set, expected is not read, so those rows may leave it
// empty.
struct EulerCase {
    Vector3 input;
    Vector3 expected;  // what eulerAngles should return
    bool gimbal;  // pitch straight up/down: only the rotation is unique
};

// The range is half open: a full turn has to be reported as 0, not 360.
void ExpectInRange(Vector3 e) {
    for (float v : {e.x, e.y, e.z}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // Whole turns drop out, so 725 becomes 5 and -370 becomes 350. Pitch is reported within 90
    // degrees of level, so 100 comes back as 80 with yaw and roll both turned by 180.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}, false},
        {{10, 20, 30}, {10, 20, 30}, false},
        {{-30, -45, -60}, {330, 315, 300}, false},
        {{370, 725, -370}, {10, 5, 350}, false},
        {{0, 360, 0}, {0, 0, 0}, false},
        {{0, -0.001f, 0}, {0, 359.999f, 0}, false},
        {{100, 0, 0}, {80, 180, 180}, false},  // past vertical flips yaw and roll
        {{89.5f, 45, 10}, {89.5f, 45, 10}, false},
        {{-89.5f, 200, 300}, {270.5f, 200, 300}, false},
        {{90, 30, 0}, {90, 30, 0}, true},
        {{90, 30, 40}, {}, true},
        {{-90, 10, 20}, {}, true},
        {{270, 0, 15}, {}, true},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Euler(" << c.input.x << ", " << c.input.y << ", " << c.input.z << ")");
        const Quaternion q = Quaternion::Euler(c.input);
        const Vector3 back = q.eulerAngles();
        ExpectInRange(back);
        // Holds for gimbal rows too, since different angles may describe the same rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q));
        if (c.gimbal) {
            // With the pitch at 90, yaw and roll turn about the same vertical line and only their
            // difference counts: yaw 30 with roll 40 is the same as yaw -10, that is 350, with
            // roll 0. At -90 their sum counts instead.
            EXPECT_EQ(back.z, 0.0f);  // roll folds into yaw
        } else {
            // The difference is taken as an angle, so a value just under 360 counts as close to 0.
            EXPECT_NEAR(Mathf::DeltaAngle(back.x, c.expected.x), 0.0f, 2e-3f);
            EXPECT_NEAR(Mathf::DeltaAngle(back.y, c.expected.y), 0.0f, 2e-3f);
            EXPECT_NEAR(Mathf::DeltaAngle(back.z, c.expected.z), 0.0f, 2e-3f);
        }
    }
}

TEST(QuaternionTest, EulerAnglesRoundTripOverAGridOfOrientations) {
    // Steps of 30 land exactly on -90 and 90, so the grid includes the gimbal poles. For that
    // reason only the rotations are compared, not the angles. It covers 13 * 10 * 9 = 1170
    // orientations, and the first failure ends the test.
    for (float x = -180; x <= 180; x += 30) {
        for (float y = -170; y <= 370; y += 60) {
            for (float z = -180; z <= 180; z += 45) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 back = q.eulerAngles();
                ASSERT_TRUE(SameRotation(Quaternion::Euler(back), q, 2e-4f))
                    << "Euler(" << x << ", " << y << ", " << z << ")";
            }
        }
    }
}

TEST(QuaternionTest, AngleAxisRoundTripsAndHandlesDegenerateAxis) {
    // The axis is given at a length other than 1; it has to be normalised on the way in and comes
    // back as a unit vector.
    const Quaternion q = Quaternion::AngleAxis(45, {1, 2, 3});
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 45.0f, 1e-3f);
    EXPECT_TRUE(VecNear(axis, Vector3{1, 2, 3}.Normalized()));

    // With no turn every axis is equally right, but the one returned must still have length 1 so
    // that callers can use it.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    EXPECT_NEAR(axis.Magnitude(), 1.0f, 1e-6f);

    // A zero axis cannot be normalised, so the result is no rotation, whatever the angle.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity()));
}

TEST(QuaternionTest, InverseUndoesRotation) {
    const Quaternion q = Quaternion::Euler(25, -130, 70);
    const Vector3 v{1, -2, 3};
    EXPECT_TRUE(VecNear(q.Inverse() * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    // A non-unit quaternion still inverts as a quaternion.
    const Quaternion scaled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    // Doubling the components makes the squared length 4. Flipping the signs of x, y and z alone
    // would give a product with w = 4, so the inverse also has to divide by the squared length.
    const Quaternion product = scaled * scaled.Inverse();
    EXPECT_NEAR(product.w, 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3(Vector3{product.x, product.y, product.z}).Magnitude(), 0.0f, 1e-5f);
}

TEST(QuaternionTest, AngleBetweenOrientations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 30, 0)), 30.0f, 0.05f);
    // From 10 to 350 the shorter way is 20 degrees through 0, not 340.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 0.05f);
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The negated quaternion is the same orientation, so the angle is 0 and not a full turn.
    EXPECT_NEAR(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f, 0.05f);
    // Small angles read as they are, not as the twentieth of a degree that one
    // bit of a dot product near 1 stands for.
    for (const float degrees : {0.001f, 0.01f, 0.5f}) {
        SCOPED_TRACE(degrees);
        // The tolerance is one percent of the angle, so at 0.001 degrees the error may be no more
        // than 0.00001.
        EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(degrees, {1, 2, 3})), degrees, degrees * 0.01f);
    }
}

TEST(QuaternionTest, LookRotationPointsForwardAlongDirectionWithUpRight) {
    // The directions have various lengths, and the last two are close to vertical, where right and
    // up are hardest to work out.
    const Vector3 dirs[] = {Vector3::forward(), Vector3::right(), Vector3::back(),   Vector3::left(),
                            {1, 1, 1},          {-3, 0.5f, 2},    {0, -0.99f, 0.1f}, {0.2f, 5, -0.1f}};
    for (const Vector3& d : dirs) {
        SCOPED_TRACE(::testing::Message() << "dir (" << d.x << ", " << d.y << ", " << d.z << ")");
        const Quaternion q = Quaternion::LookRotation(d);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Only the direction counts; the length of d must not leak into the rotation.
        EXPECT_TRUE(VecNear(q * Vector3::forward(), d.Normalized()));
        // Up stays as close to world up as possible: no roll, so right is level.
        EXPECT_NEAR((q * Vector3::right()).y, 0.0f, 1e-5f);
        EXPECT_GT((q * Vector3::up()).y, 0.0f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0)));
    // The second argument says where up should point. A roll of +90 takes up to left, so bringing
    // up to right takes -90.
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::forward(), Vector3::right()), Quaternion::Euler(0, 0, -90)));
}

TEST(QuaternionTest, LookRotationDegenerateInput) {
    // A zero vector has no direction to look along, so the identity stands in.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
    // Up parallel to forward: any roll, but forward must still be right.
    EXPECT_TRUE(VecNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up()));
    EXPECT_TRUE(VecNear(Quaternion::LookRotation({0, -2, 0}) * Vector3::forward(), Vector3::down()));
}

TEST(QuaternionTest, FromToRotationTakesFromOntoTo) {
    // Inputs need not be unit length. For opposite pairs the cross product is zero and any
    // perpendicular axis would do, so the check looks at where from lands and not at the path
    // taken.
    const std::pair<Vector3, Vector3> cases[] = {
        {Vector3::forward(), Vector3::right()},
        {Vector3::up(), {1, 1, 0}},
        {{1, 2, 3}, {1, 2, 3}},
        {Vector3::forward(), Vector3::back()},
        {Vector3::right(), Vector3::left()},
        {{0.3f, -1, 2}, {-0.3f, 1, -2}},
        {{2, 0, 0}, {0, 0, -5}},
    };
    for (const auto& [from, to] : cases) {
        const Quaternion q = Quaternion::FromToRotation(from, to);
        EXPECT_TRUE(VecNear(q * from.Normalized(), to.Normalized()))
            << "from (" << from.x << ", " << from.y << ", " << from.z << ")";
    }
}

TEST(QuaternionTest, SlerpInterpolatesTheShortWayAndClamps) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
    // Without the clamp, t = 2 carries on along the same arc to twice the angle, 180.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // 10 -> 350 goes back through 0, not forwards through 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                             Quaternion::identity()));
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // negB is the same orientation as b, but its dot product with a is negative. Without a sign
    // flip the blend would go the long way round and halfway would be a yaw of -135 instead of 45.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0)));
    // Nearly equal inputs take the linear path without dividing by ~0.
    const Quaternion tiny = Quaternion::Euler(0, 0.001f, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, tiny, 0.5f), Quaternion::Euler(0, 0.0005f, 0)));
}

TEST(QuaternionTest, LerpBlendsTheShortWayAndStaysUnit) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    // The half angles are 5 and 175 degrees, so the dot product is negative here as well and one
    // side has to be flipped before blending.
    const Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
    // A straight blend of two unit quaternions falls short of length 1, so the result has to be
    // normalised again.
    EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-5f);
    EXPECT_TRUE(SameRotation(mid, Quaternion::identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 3.0f), b));
}

TEST(QuaternionTest, RotateTowardsStepsWithoutOvershoot) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30), Quaternion::Euler(0, 30, 0)));
    // Only 90 degrees remain, so a limit of 120 ends on the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 120), to));
    // With nothing left to turn there is no angle to divide the step by, and the target must come
    // back intact.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 5), to));
    Quaternion q = from;
    // Three steps of 25 reach 75, the fourth covers the last 15, and the remaining six must stay
    // put.
    for (int i = 0; i < 10; ++i) q = Quaternion::RotateTowards(q, to, 25);
    EXPECT_TRUE(SameRotation(q, to));
}

TEST(QuaternionTest, NormalizedFixesLengthAndZeroBecomesIdentity) {
    const Quaternion q = Quaternion{1, 2, 3, 4}.Normalized();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
    // A zero quaternion has no length to divide by. It becomes the identity, so w is exactly 1 and
    // no NaN gets out.
    const Quaternion z = Quaternion{0, 0, 0, 0}.Normalized();
    EXPECT_EQ(z.w, 1.0f);
    EXPECT_EQ(Quaternion{}.w, 1.0f);  // default is the identity
}

}  // namespace
}  // namespace bc
