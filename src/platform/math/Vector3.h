/*
 * Three-float value arithmetic in which lengths, angles and projections are built from Dot and
 * Cross. Functions that divide by a length they computed test for a degenerate one first, so zero
 * vectors do not turn into NaN. SignedAngle takes its size from Angle and its sign from Cross, and
 * ProjectOnPlane subtracts what Project returns.
 */
#pragma once
// 3D vector in the game's left-handed, y-up space (+x right, +z forward).
#include "platform/math/Mathf.h"

namespace bc {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Exact comparison; use ApproximatelyEqual for computed values.
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Standard formula: Cross(right, up) == forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Swapping a and b flips the sign of the result, which is what lets SignedAngle tell the
        // two turning directions apart. Parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result can be neither input: (1, 5, 0) and (2, 3, 0) give (1, 3,
    // 0).
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Tiny vectors normalise to zero rather than blowing up.
    Vector3 Normalized() const {
        const float m = Magnitude();
        // One division and three multiplications instead of three divisions.
        return m > 1e-5f ? *this * (1.0f / m) : zero();
    }
    static float Magnitude(Vector3 v) { return v.Magnitude(); }
    static constexpr float SqrMagnitude(Vector3 v) { return v.SqrMagnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.Normalized(); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Steps towards target by at most maxDistance, never past it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 d = target - current;
        const float dist = d.Magnitude();
        // Returning target itself lets a caller test for arrival with the exact ==. The zero test
        // matters when maxDistance is negative: without it, equal points would go on to divide 0
        // by 0.
        if (dist <= maxDistance || dist == 0.0f) return target;
        return current + d / dist * maxDistance;
    }

    // Unsigned angle in degrees, [0, 180]; 0 if either vector is ~zero.
    static float Angle(Vector3 from, Vector3 to) {
        // One root of the product of the squared lengths replaces two separate roots.
        const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the cosine of nearly parallel vectors just past 1, where acos gives
        // NaN, hence the clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when turning from->to is a positive rotation
    // about `axis` (about up: forward towards right is positive).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // From forward to right, Cross is (0, 1, 0), so about up the result is +90; from right to
        // forward it is -90. Only the sign of the dot product counts, so axis need not be unit
        // length. For parallel or opposite vectors Cross is zero and Mathf::Sign(0) decides.
        return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
    }
    static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
        const float sqr = onNormal.SqrMagnitude();
        if (sqr < 1e-15f) return zero();
        // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
        // is 6 / 4 = 1.5 times the normal, (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // With a zero normal Project returns zero, so v comes back unchanged.
    static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Mirrors `direction` off a surface with unit normal `normal`.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // (1, -1, 0) off normal (0, 1, 0) has dot -1 and becomes (1, 1, 0). A normal that is not
        // unit length would over- or undershoot the mirror image.
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        const float sqr = v.SqrMagnitude();
        // The root is taken only for vectors that are too long. maxLength must not be negative:
        // squaring hides its sign here, and the scaling below would then reverse the vector.
        if (sqr <= maxLength * maxLength) return v;
        return v / std::sqrt(sqr) * maxLength;
    }
    static bool ApproximatelyEqual(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
        return (a - b).SqrMagnitude() <= tolerance * tolerance;
    }
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace bc
