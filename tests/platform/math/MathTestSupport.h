/*
 * Gives the math tests comparisons that return an AssertionResult, so EXPECT_TRUE around them
 * prints the actual numbers on failure instead of just "false". VecNear compares two points, and
 * SameRotation compares two quaternions through what they do to vectors.
 */
#pragma once
// Tolerant comparisons for float-heavy math tests, with readable failures.
#include <gtest/gtest.h>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace bc::test {

inline ::testing::AssertionResult VecNear(Vector3 actual, Vector3 expected, float tol = 1e-4f) {
    if (Vector3::ApproximatelyEqual(actual, expected, tol)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z
                                         << ") expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ")";
}

// Same orientation (q and -q count as equal): compares where the axes end up.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tol = 1e-4f) {
    // Three perpendicular axes pin down a rotation completely. Comparing components instead would
    // reject q against -q, though both turn every vector alike. The first axis that differs ends
    // the check and is named in the message.
    const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    for (const Vector3& axis : axes) {
        const Vector3 ra = a * axis;
        const Vector3 rb = b * axis;
        if (!Vector3::ApproximatelyEqual(ra, rb, tol)) {
            return ::testing::AssertionFailure()
                << "axis (" << axis.x << ", " << axis.y << ", " << axis.z << ") goes to (" << ra.x << ", " << ra.y
                << ", " << ra.z << ") vs (" << rb.x << ", " << rb.y << ", " << rb.z << "); quaternions (" << a.x << ", "
                << a.y << ", " << a.z << ", " << a.w << ") and (" << b.x << ", " << b.y << ", " << b.z << ", " << b.w
                << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace bc::test
