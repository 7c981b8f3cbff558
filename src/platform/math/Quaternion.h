#pragma once
// Unit quaternion rotations in the game's left-handed, y-up space. Positive
// angles about +y turn +z (forward) towards +x (right). Euler angles are in
// degrees and apply Z first, then X, then Y:
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)
#include <cmath>
#include <type_traits>

#include "platform/math/Vector3.h"

namespace bc {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;  // default-constructed quaternions are the identity

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // a * b applies b first, then a. Four lanes at once where the compiler
    // has them: rigs and transforms multiply rotations a hundred times a step.
    constexpr Quaternion operator*(const Quaternion& b) const {
#if defined(__GNUC__) && !defined(__clang__) && defined(__SSE__)
        if (!std::is_constant_evaluated()) return MultiplyLanes(b);
#endif
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }
    // Rotates v (assumes a unit quaternion).
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    Quaternion& operator*=(const Quaternion& b) { return *this = *this * b; }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    // Inverse of Euler; each angle in [0, 360). At straight up/down pitch the
    // roll (z) is folded into yaw and returned as 0.
    Vector3 eulerAngles() const;

    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Angle in [0, 360] degrees; axis is unit (right for the identity).
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    Quaternion Inverse() const;
    // The inverse of a unit quaternion, without the division.
    constexpr Quaternion Conjugate() const { return {-x, -y, -z, w}; }
    static Quaternion Inverse(const Quaternion& q) { return q.Inverse(); }
    // Zero-length quaternions normalise to the identity.
    // Near unit length (what products of rotations drift to) one Newton step
    // from 1 is exact to far below float precision and skips the root.
    Quaternion Normalized() const {
        const float sqr = Dot(*this, *this);
        if (sqr < 1e-20f) return identity();
        const float inv = (sqr > 0.9999f && sqr < 1.0001f) ? 1.5f - 0.5f * sqr : 1.0f / std::sqrt(sqr);
        return {x * inv, y * inv, z * inv, w * inv};
    }
    static Quaternion Normalize(const Quaternion& q) { return q.Normalized(); }

    // Smallest angle in degrees between two orientations, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Rotation whose +z points along forward and +y as close to up as possible.
    // Zero forward gives the identity; up parallel to forward picks any roll.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // From an orthonormal basis: the rotated right, up and forward axes.
    static Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f);
    // Shortest rotation taking direction `from` to direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Interpolations take the shortest path; the plain forms clamp t to [0,1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend: cheaper than Slerp, uneven angular speed.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegrees, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

private:
#if defined(__GNUC__) && !defined(__clang__) && defined(__SSE__)
    // The same product as sums of b's components reordered and signed:
    //   w*(bx,by,bz,bw) + x*(bw,-bz,by,-bx) + y*(bz,bw,-bx,-by) + z*(-by,bx,bw,-bz)
    Quaternion MultiplyLanes(const Quaternion& b) const {
        typedef float V __attribute__((vector_size(16)));
        typedef int I __attribute__((vector_size(16)));
        const V q = {b.x, b.y, b.z, b.w};
        const V sx = {1, -1, 1, -1}, sy = {1, 1, -1, -1}, sz = {-1, 1, 1, -1};
        const V r = w * q + x * (__builtin_shuffle(q, I{3, 2, 1, 0}) * sx) +
            y * (__builtin_shuffle(q, I{2, 3, 0, 1}) * sy) + z * (__builtin_shuffle(q, I{1, 0, 3, 2}) * sz);
        return {r[0], r[1], r[2], r[3]};
    }
#endif
};

// Defined here rather than out of line: rigs aim dozens of parts a step, and
// a quaternion crossing a call boundary is split over two registers and put
// back together through memory, which stalls more than the maths costs.
inline Quaternion Quaternion::FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    // Matrix element m[row][col] with columns r, u, f.
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Pick the largest diagonal term to keep the root well away from 0. With
    // h = 1 / (2 sqrt(d)) the large component sqrt(d) / 2 is d * h and the
    // others are differences times h: one inverse root serves the branch.
    if (trace > 0.0f) {
        const float d = trace + 1.0f, h = 0.5f * Mathf::InverseSqrt(d);
        q = {(m21 - m12) * h, (m02 - m20) * h, (m10 - m01) * h, d * h};
    } else if (m00 > m11 && m00 > m22) {
        const float d = 1.0f + m00 - m11 - m22, h = 0.5f * Mathf::InverseSqrt(d);
        q = {d * h, (m01 + m10) * h, (m02 + m20) * h, (m21 - m12) * h};
    } else if (m11 > m22) {
        const float d = 1.0f + m11 - m00 - m22, h = 0.5f * Mathf::InverseSqrt(d);
        q = {(m01 + m10) * h, d * h, (m12 + m21) * h, (m02 - m20) * h};
    } else {
        const float d = 1.0f + m22 - m00 - m11, h = 0.5f * Mathf::InverseSqrt(d);
        q = {(m02 + m20) * h, (m12 + m21) * h, d * h, (m10 - m01) * h};
    }
    return q;  // unit already: the basis is orthonormal
}

// The two lengths are taken side by side rather than one after the other,
// so neither inverse root waits on the other.
inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const float ff = forward.SqrMagnitude();
    if (ff <= 1e-10f) return identity();
    const Vector3 side = Vector3::Cross(up, forward);
    const float ss = side.SqrMagnitude();
    if (ss < 1e-12f * ff) {
        // Up gives no roll reference (parallel or zero): any roll will do.
        return FromToRotation(Vector3::forward(), forward);
    }
    const Vector3 f = forward * Mathf::InverseSqrt(ff);
    const Vector3 r = side * Mathf::InverseSqrt(ss);
    return FromBasis(r, Vector3::Cross(f, r), f);
}

}  // namespace bc
