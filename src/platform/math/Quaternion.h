#pragma once
// Unit quaternion rotations in the game's left-handed, y-up space. Positive
// angles about +y turn +z (forward) towards +x (right). Euler angles are in
// degrees and apply Z first, then X, then Y:
//   Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)
#include "platform/math/Vector3.h"

namespace bc {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;  // default-constructed quaternions are the identity

  static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // a * b applies b first, then a.
  constexpr Quaternion operator*(const Quaternion& b) const {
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
  static Quaternion Inverse(const Quaternion& q) { return q.Inverse(); }
  // Zero-length quaternions normalise to the identity.
  Quaternion Normalized() const;
  static Quaternion Normalize(const Quaternion& q) { return q.Normalized(); }

  // Smallest angle in degrees between two orientations, [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);

  // Rotation whose +z points along forward and +y as close to up as possible.
  // Zero forward gives the identity; up parallel to forward picks any roll.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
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
};

}  // namespace bc
