/*
 * Builds, combines, inverts and applies 4x4 transforms, for placing objects in the world and
 * projecting them for OpenGL. The builders start from the identity or zero and fill in the
 * elements that differ; products then chain them. ChildTRS folds a parent product and a TRS into
 * one pass. Determinant and Inverse share one table of 2x2 minors and both depend on its index
 * order. The Multiply methods differ in how much of the matrix they apply, so the right one
 * depends on whether the input is a projected point, an affine point or a direction.
 */
#include "platform/math/Matrix4x4.h"

namespace bc {

// Column by column as sums of scaled columns: the compiler turns each into a
// few 4-wide multiply-adds. Every world matrix is made here.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        const float b0 = b.m[c * 4], b1 = b.m[c * 4 + 1], b2 = b.m[c * 4 + 2], b3 = b.m[c * 4 + 3];
        for (int row = 0; row < 4; ++row)
            r.m[c * 4 + row] = m[row] * b0 + m[4 + row] * b1 + m[8 + row] * b2 + m[12 + row] * b3;
    }
    return r;
}

Vector4 Matrix4x4::operator*(const Vector4& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

// Expects a unit quaternion: the 1 - 2(...) diagonal holds for length 1, and another length would
// bring scale or skew into the result.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Matrix4x4 r;
    r(0, 0) = 1.0f - 2.0f * (y * y + z * z);
    r(0, 1) = 2.0f * (x * y - w * z);
    r(0, 2) = 2.0f * (x * z + w * y);
    r(1, 0) = 2.0f * (x * y + w * z);
    r(1, 1) = 1.0f - 2.0f * (x * x + z * z);
    r(1, 2) = 2.0f * (y * z - w * x);
    r(2, 0) = 2.0f * (x * z - w * y);
    r(2, 1) = 2.0f * (y * z + w * x);
    r(2, 2) = 1.0f - 2.0f * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    const float s[3] = {scale.x, scale.y, scale.z};
    // Scaling column c by s[c] equals multiplying by Scale on the right, so scale acts along the
    // object's own axes before the rotation. The translation column is filled afterwards and stays
    // unscaled.
    for (int c = 0; c < 3; ++c) {
        for (int row = 0; row < 3; ++row) r(row, c) *= s[c];
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

namespace {
// Four floats in one register; GCC and Clang lower the arithmetic to SSE/NEON.
typedef float Lanes __attribute__((vector_size(16)));

Lanes Column(const Matrix4x4& a, int c) {
    Lanes v;
    // The copy loads a column without requiring m to be 16-byte aligned, which a direct cast to
    // Lanes would.
    __builtin_memcpy(&v, &a.m[c * 4], sizeof v);
    return v;
}
}  // namespace

// The local matrix is never built. Its bottom row would be (0, 0, 0, 1), so the first three result
// columns mix just p's first three columns, and p's own translation joins in the last one alone.
// The rotation must be a unit quaternion, as in Rotate.
Matrix4x4 Matrix4x4::ChildTRS(const Matrix4x4& p, Vector3 t, const Quaternion& q, Vector3 s) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // Columns of the child's rotation, each scaled by its axis' scale.
    const float r00 = (1.0f - 2.0f * (y * y + z * z)) * s.x, r10 = 2.0f * (x * y + w * z) * s.x,
                r20 = 2.0f * (x * z - w * y) * s.x;
    const float r01 = 2.0f * (x * y - w * z) * s.y, r11 = (1.0f - 2.0f * (x * x + z * z)) * s.y,
                r21 = 2.0f * (y * z + w * x) * s.y;
    const float r02 = 2.0f * (x * z + w * y) * s.z, r12 = 2.0f * (y * z - w * x) * s.z,
                r22 = (1.0f - 2.0f * (x * x + y * y)) * s.z;
    const Lanes c0 = Column(p, 0), c1 = Column(p, 1), c2 = Column(p, 2), c3 = Column(p, 3);
    const Lanes out[4] = {c0 * r00 + c1 * r10 + c2 * r20, c0 * r01 + c1 * r11 + c2 * r21,
                          c0 * r02 + c1 * r12 + c2 * r22, c0 * t.x + c1 * t.y + c2 * t.z + c3};
    Matrix4x4 r;
    // The four Lanes lie in column order, 64 bytes in all, which is exactly the layout of m.
    __builtin_memcpy(r.m, out, sizeof r.m);
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) r(row, c) = (*this)(c, row);
    }
    return r;
}

namespace {

// 2x2 minors of the top two rows (s) and bottom two rows (c); the 4x4
// determinant and adjugate are built from these.
struct Minors {
    // Entries 0 to 5 take the column pairs 01, 02, 03, 12, 13, 23. The pair that s[i] leaves out
    // is the one c[5 - i] uses, so reordering either array breaks both the determinant and the
    // inverse.
    float s[6];
    float c[6];
};

Minors ComputeMinors(const Matrix4x4& a) {
    Minors n{};
    n.s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    n.s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    n.s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    n.s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    n.s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    n.s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    n.c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    n.c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    n.c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    n.c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    n.c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    n.c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    return n;
}

float DeterminantOf(const Minors& n) {
    // Laplace expansion along the top two rows: each top minor times the bottom minor of the other
    // two columns, with the sign set by the column pair.
    return n.s[0] * n.c[5] - n.s[1] * n.c[4] + n.s[2] * n.c[3] + n.s[3] * n.c[2] - n.s[4] * n.c[1] + n.s[5] * n.c[0];
}

}  // namespace

float Matrix4x4::Determinant() const { return DeterminantOf(ComputeMinors(*this)); }

Matrix4x4 Matrix4x4::Inverse() const {
    const Matrix4x4& a = *this;
    const Minors n = ComputeMinors(a);
    const float det = DeterminantOf(n);
    const float inv = 1.0f / det;
    // A determinant can be nonzero and still too small to invert: 1 / 1e-39 overflows a float to
    // infinity. The finite test catches that and also a NaN determinant, so both end as zero()
    // like a singular matrix.
    if (det == 0.0f || !std::isfinite(inv)) return zero();
    const float* s = n.s;
    const float* c = n.c;
    Matrix4x4 b;
    // The adjugate, or transposed cofactors, divided by the determinant. Columns 0 and 1 of the
    // result use the bottom-row minors c, and columns 2 and 3 the top-row minors s.
    b(0, 0) = (a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * inv;
    b(0, 1) = (-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * inv;
    b(0, 2) = (a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * inv;
    b(0, 3) = (-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * inv;
    b(1, 0) = (-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * inv;
    b(1, 1) = (a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * inv;
    b(1, 2) = (-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * inv;
    b(1, 3) = (a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * inv;
    b(2, 0) = (a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * inv;
    b(2, 1) = (-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * inv;
    b(2, 2) = (a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * inv;
    b(2, 3) = (-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * inv;
    b(3, 0) = (-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * inv;
    b(3, 1) = (a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * inv;
    b(3, 2) = (-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * inv;
    b(3, 3) = (a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * inv;
    return b;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
    // Needs a nonzero w. Under Perspective w is the view-space z, so the point must not lie in the
    // camera's own plane.
    const float invW = 1.0f / r.w;
    return {r.x * invW, r.y * invW, r.z * invW};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// The translation column is left out, so moving an object does not change its directions. The
// result keeps the matrix's scale and is not normalised.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float zNear, float zFar) {
    // Cotangent of half the field of view: 90 degrees gives f = 1, so at depth 1 a height of 1
    // lands on the top edge.
    const float f = 1.0f / std::tan(fovYDeg * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r = zero();
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    // Camera looks along +z, so clip w is +z and depth grows with z.
    r(2, 2) = (zFar + zNear) / (zFar - zNear);
    // With near 1 and far 3 the depth row is 2z - 3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3
    // = 1 after the divide by w.
    r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    // Scale and offset together map each range to [-1, 1]: for left 0 and right 800, x = 800 gives
    // 2 - 1 = 1. The bottom row stays that of the identity, so w remains 1.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = 2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

bool Matrix4x4::ApproximatelyEqual(const Matrix4x4& a, const Matrix4x4& b, float tolerance) {
    for (int i = 0; i < 16; ++i) {
        // The tolerance is absolute. Neighbouring floats near 1000 are about 6e-5 apart, so at the
        // default 1e-5 elements that large must match exactly.
        if (Mathf::Abs(a.m[i] - b.m[i]) > tolerance) return false;
    }
    return true;
}

}  // namespace bc
