/*
 * Two-float value arithmetic: each operator returns a new vector, and the compound forms assign
 * the result of the matching binary operator, so a formula is written once. Distance, Magnitude
 * and the tolerant comparison all go through SqrMagnitude, and only those that need a true length
 * take a root. Lerp is LerpUnclamped with t clamped first.
 */
#pragma once
// 2D vector for UI layout, input axes and map coordinates.
#include "platform/math/Mathf.h"

namespace bc {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison; use ApproximatelyEqual for computed values.
    constexpr bool operator==(const Vector2&) const = default;

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Tiny vectors normalise to zero rather than blowing up.
    Vector2 Normalized() const {
        const float m = Magnitude();
        // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the comparison too, so it
        // also ends as zero.
        return m > 1e-5f ? *this / m : zero();
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t outside [0, 1] extrapolates: from (0, 0) to (4, 2), t = 1.5 gives (6, 3), where Lerp stops
    // at (4, 2).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static bool ApproximatelyEqual(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
        // Both sides are squared, which spares the root.
        return (a - b).SqrMagnitude() <= tolerance * tolerance;
    }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace bc
