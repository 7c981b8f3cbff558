#pragma once
// 4x4 float matrix, column-major (m[column * 4 + row]) so it uploads to GL
// uniforms untransposed. Vectors are columns: (A * B) * p applies B first.
//
// View space is left-handed with +x right, +y up and the camera looking along
// +z. Perspective and Ortho map that into OpenGL clip space (NDC z in [-1, 1],
// near -> -1, far -> +1).
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace bc {

struct Matrix4x4 {
    // Default-constructed matrices are the identity.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4x4 identity() { return {}; }
    static constexpr Matrix4x4 zero() { return {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}; }

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr bool operator==(const Matrix4x4&) const = default;

    constexpr Vector4 GetColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
    constexpr Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
    constexpr void SetColumn(int c, Vector4 v) {
        m[c * 4] = v.x;
        m[c * 4 + 1] = v.y;
        m[c * 4 + 2] = v.z;
        m[c * 4 + 3] = v.w;
    }
    // Translation part of an affine matrix.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    Matrix4x4 operator*(const Matrix4x4& b) const;
    Vector4 operator*(const Vector4& v) const;

    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(Vector3 s);
    // Scale first, then rotate, then translate.
    static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
    // affineParent * TRS(position, rotation, scale) for a parent whose bottom
    // row is (0, 0, 0, 1): a child's world matrix, in about a third of the work.
    static Matrix4x4 ChildTRS(const Matrix4x4& affineParent, Vector3 position, const Quaternion& rotation,
                              Vector3 scale);

    Matrix4x4 Transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& a) { return a.Transpose(); }
    float Determinant() const;
    // Full inverse of any invertible matrix; a singular matrix gives zero().
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.Inverse(); }

    // Full transform with the perspective divide (for projection matrices).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Affine transform (ignores the bottom row): cheaper for model matrices.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Rotation and scale only: for directions and offsets.
    Vector3 MultiplyVector(Vector3 v) const;

    // Left-handed view space (+z forward) into GL clip space. fovY in degrees,
    // aspect = width / height, 0 < near < far in world units.
    static Matrix4x4 Perspective(float fovYDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    static bool ApproximatelyEqual(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-5f);
};

}  // namespace bc
