/*
 * Checks how matrices are built, inverted, laid out and used for projection. Expected points for
 * TRS come from quaternion and vector arithmetic, so the matrix code is not compared only with
 * itself. MultiplyPoint3x4 and MultiplyPoint agree for TRS matrices, but the projection tests need
 * MultiplyPoint, which divides by w. Products apply the right-hand matrix first, and points are
 * treated as columns.
 */
#include <gtest/gtest.h>

#include "MathTestSupport.h"
#include "platform/math/Matrix4x4.h"

namespace bc {
namespace {

using test::VecNear;

struct TrsCase {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

// Shared by the TRS and inverse tests, so scales must not contain a zero: such a matrix has no
// inverse.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
    {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 12}, {30, -60, 15}, {2, 0.5f, 3}},
    {{100, -20, 7}, {-80, 200, 45}, {-1, 1, 1}},  // mirrored
    {{0, 0, 0}, {10, 20, 30}, {0.01f, 0.01f, 0.01f}},
};

TEST(Matrix4x4Test, TrsAppliesScaleThenRotationThenTranslation) {
    const Vector3 p{0.5f, -1, 2};
    for (const TrsCase& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
        const Vector3 expected = q * Vector3::Scale(p, c.scale) + c.position;
        EXPECT_TRUE(VecNear(m.MultiplyPoint3x4(p), expected));
        EXPECT_TRUE(VecNear(m.MultiplyPoint(p), expected));
        // A direction takes scale and rotation but no translation, so the position is missing from
        // the expected value.
        EXPECT_TRUE(VecNear(m.MultiplyVector(p), q * Vector3::Scale(p, c.scale)));
        const Matrix4x4 composed = Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale);
        EXPECT_TRUE(Matrix4x4::ApproximatelyEqual(m, composed));
    }
}

TEST(Matrix4x4Test, InverseRoundTripsTrs) {
    const Vector3 p{3, -4, 5};
    for (const TrsCase& c : kTrsCases) {
        const Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        const Matrix4x4 inv = m.Inverse();
        // The inverse is checked from both sides and then on a point, where the tolerance is wider
        // because two transforms add up their rounding.
        EXPECT_TRUE(Matrix4x4::ApproximatelyEqual(m * inv, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(Matrix4x4::ApproximatelyEqual(inv * m, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(VecNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
    }
}

TEST(Matrix4x4Test, InverseHandlesProjectionAndRejectsSingular) {
    const Matrix4x4 proj = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    // A projection's bottom row is not 0, 0, 0, 1, so a shortcut that inverts only rotation, scale
    // and translation would fail here.
    EXPECT_TRUE(Matrix4x4::ApproximatelyEqual(proj * proj.Inverse(), Matrix4x4::identity(), 1e-4f));
    const Vector3 ndc{0.25f, -0.5f, 0.3f};
    EXPECT_TRUE(VecNear(proj.MultiplyPoint(proj.Inverse().MultiplyPoint(ndc)), ndc, 1e-3f));
    // Flattening y makes the determinant 0. The answer for such a matrix is exactly the zero
    // matrix, which callers can test for.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::zero());
    EXPECT_FLOAT_EQ(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f);
}

TEST(Matrix4x4Test, LayoutIsColumnMajorAndProductOrderIsRightFirst) {
    const Matrix4x4 t = Matrix4x4::Translate({7, 8, 9});
    EXPECT_EQ(t.m[12], 7.0f);
    EXPECT_EQ(t.m[13], 8.0f);
    EXPECT_EQ(t.m[14], 9.0f);
    // Indexing is (row, column), so row 0, column 3 is the same element as m[12]. Transposing
    // moves it to m[3].
    EXPECT_EQ(t(0, 3), 7.0f);
    EXPECT_EQ(t.GetPosition(), (Vector3{7, 8, 9}));
    EXPECT_EQ(t.Transpose().m[3], 7.0f);
    EXPECT_EQ(Matrix4x4::Transpose(t).Transpose(), t);
    const Matrix4x4 r = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // Rotate first, then translate: forward swings to right, then moves.
    EXPECT_TRUE(VecNear((t * r).MultiplyPoint3x4(Vector3::forward()), {8, 8, 9}));
    // Here the translation goes first: (0, 0, 1) becomes (7, 8, 10), and the quarter turn takes z
    // to x and x to -z, giving (10, 8, -7).
    EXPECT_TRUE(VecNear((r * t).MultiplyPoint3x4(Vector3::forward()), {10, 8, -7}));
    EXPECT_TRUE(VecNear(t.MultiplyVector(Vector3::forward()), Vector3::forward()));
    EXPECT_EQ(Matrix4x4{}, Matrix4x4::identity());
}

// An ndc.z of 0 means that the depth of this row is not compared.
struct ProjectCase {
    Vector3 view;
    Vector3 ndc;
};

TEST(Matrix4x4Test, PerspectiveMapsLeftHandedViewToGlClipSpace) {
    const float zNear = 0.5f, zFar = 200, aspect = 2.0f;
    // With an aspect of 2 the side edge sits at x == 2 * z, so at depth 200 the corner is at x =
    // 400, y = -200.
    const Matrix4x4 proj = Matrix4x4::Perspective(90, aspect, zNear, zFar);
    // With a 90 degree vertical fov the top edge sits at y == z.
    const ProjectCase cases[] = {
        {{0, 0, zNear}, {0, 0, -1}},         {{0, 0, zFar}, {0, 0, 1}},
        {{0, zNear, zNear}, {0, 1, -1}},     {{aspect * zFar, -zFar, zFar}, {1, -1, 1}},
        {{-aspect * 10, 0, 10}, {-1, 0, 0}},
    };
    for (const ProjectCase& c : cases) {
        const Vector3 ndc = proj.MultiplyPoint(c.view);
        EXPECT_NEAR(ndc.x, c.ndc.x, 1e-4f);
        EXPECT_NEAR(ndc.y, c.ndc.y, 1e-4f);
        if (c.ndc.z != 0) { EXPECT_NEAR(ndc.z, c.ndc.z, 1e-4f); }
    }
    // Depth grows monotonically away from the camera.
    float last = -2;
    for (float z = zNear; z <= zFar; z *= 1.7f) {
        const float d = proj.MultiplyPoint({0, 0, z}).z;
        EXPECT_GT(d, last);
        last = d;
    }
    // Clip w is the view depth, so points behind the camera have w < 0.
    EXPECT_LT((proj * Vector4{0, 0, -1, 1}).w, 0.0f);
}

TEST(Matrix4x4Test, OrthoMapsBoxToUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 3, 1, 11);
    EXPECT_TRUE(VecNear(o.MultiplyPoint({-4, -2, 1}), {-1, -1, -1}));
    EXPECT_TRUE(VecNear(o.MultiplyPoint({4, 3, 11}), {1, 1, 1}));
    // The middle of the box maps to the origin: y is (-2 + 3) / 2 = 0.5 and z is (1 + 11) / 2 = 6.
    EXPECT_TRUE(VecNear(o.MultiplyPoint({0, 0.5f, 6}), {0, 0, 0}));
}

}  // namespace
}  // namespace bc
