/*
 * Creates, converts, compares and blends rotations held as quaternions. Angles come in and go out
 * in degrees, with half angles in radians used inside. A quaternion and its negation are the same
 * rotation, so the blends and Angle handle the sign to follow the shorter way round. RotateTowards
 * joins the two, measuring the gap with Angle and turning the step into a fraction for
 * SlerpUnclamped.
 */
#include "platform/math/Quaternion.h"

namespace bc {

namespace {

// Brings atan2 results into [0, 360): -90 becomes 270.
float WrapDegrees(float deg) { return Mathf::Repeat(deg, 360.0f); }

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    const float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f, hz = zDeg * Mathf::Deg2Rad * 0.5f;
    // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
    // eulerAngles relies on this order.
    return Quaternion{0, std::sin(hy), 0, std::cos(hy)} * Quaternion{std::sin(hx), 0, 0, std::cos(hx)} *
        Quaternion{0, 0, std::sin(hz), std::cos(hz)};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = Normalized();
    // Elements of R = Ry * Rx * Rz that isolate each angle.
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    // The root is never negative, so pitch stays within 90 degrees of level. Euler(100, 0, 0)
    // therefore reads back as about (80, 180, 180), the same rotation by other angles.
    const float cosX = std::sqrt(m02 * m02 + m22 * m22);
    const float pitch = std::atan2(-m12, cosX);
    float yaw = 0.0f;
    float roll = 0.0f;
    if (cosX > 1e-4f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis, so
        // put it all in yaw.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        // With roll fixed at 0, m20 is -sin(yaw) and m00 is cos(yaw).
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg), WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    const float sqr = axis.SqrMagnitude();
    if (sqr <= 1e-10f || angleDeg == 0.0f) return identity();
    const Vector3 n = sqr == 1.0f ? axis : axis * (1.0f / std::sqrt(sqr));  // the unit axes need no root
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = Normalized();
    // Rounding can leave w just above 1, where acos would give NaN.
    angleDeg = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - q.w * q.w));
    // Near zero rotation the axis is undefined and s would divide by almost nothing, so right()
    // stands in.
    axis = s > 1e-6f ? Vector3{q.x / s, q.y / s, q.z / s} : Vector3::right();
}

Quaternion Quaternion::Inverse() const {
    const float sqr = Dot(*this, *this);
    if (sqr < 1e-20f) return identity();
    // The conjugate over the squared length, which also inverts quaternions that are not unit
    // length.
    const float inv = 1.0f / sqr;
    return {-x * inv, -y * inv, -z * inv, w * inv};
}

// From the rotation between the two, with atan2 rather than acos of their dot
// product: near zero a one-bit change in that dot product alone would read as
// a twentieth of a degree.
float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const Quaternion d = a.Normalized().Conjugate() * b.Normalized();
    const float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Taking |w| treats d and -d alike, keeping the angle within [0, 180].
    return 2.0f * std::atan2(sine, Mathf::Abs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite directions: half a turn about any perpendicular axis.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // If a lies along the x axis the first cross product vanishes, so up() supplies the axis.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), whose ratio is tan(angle /
    // 2), so normalising gives the half-angle form without trigonometry.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion to = b;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        cosTheta = -cosTheta;
        to = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1.0f - t;
    float wb = t;
    // Closer than this, about 1.8 degrees between the quaternions, sinTheta nears zero, so the
    // plain linear weights are kept.
    if (cosTheta < 0.9995f) {
        const float theta = std::acos(cosTheta);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{wa * a.x + wb * to.x, wa * a.y + wb * to.y, wa * a.z + wb * to.z, wa * a.w + wb * to.w}
        .Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flips b's weight when the two lie in opposite halves, as SlerpUnclamped does. The straight
    // blend is cheaper, but its turning speed varies with t.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}.Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returns before the division below, which a negative maxDegrees would otherwise reach with
    // angle 0.
    if (angle == 0.0f) return to;
    if (maxDegrees >= angle) return to.Normalized();
    // For 90 degrees apart and a step of 30, t is 1/3.
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace bc
