/*
 * Four-float value arithmetic that treats w like the other components: it takes part in the
 * operators, Dot, lengths and blends. Vector3 values enter through FromVector3, which needs an
 * explicit w, and leave through xyz, which drops it.
 */
#pragma once
// 4D vector: homogeneous points, shader parameters, clip-space results.
#include "platform/math/Vector3.h"

namespace bc {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    // w = 1 for points (translated by matrices), 0 for directions.
    static constexpr Vector4 FromVector3(Vector3 v, float w) { return {v.x, v.y, v.z, w}; }
    // No division by w happens here: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3). A caller wanting
    // the projected point must divide first.
    constexpr Vector3 xyz() const { return {x, y, z}; }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vector4&) const = default;

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const {
        const float m = Magnitude();
        // The length includes w, so (0, 3, 0, 4) becomes (0, 0.6, 0, 0.8); a point's w = 1 does
        // not survive unless x, y and z are zero.
        return m > 1e-5f ? *this / m : zero();
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    // Blending a point (w = 1) with a direction (w = 0) at t = 0.5 gives w = 0.5, which is
    // neither.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
};

constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }

}  // namespace bc
