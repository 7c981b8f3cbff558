/*
 * Cameras add themselves to a shared registry when enabled and leave it when disabled, and the
 * static lookups search that registry. The matrix methods rebuild view and projection from the
 * transform and the public fields at each call, so a changed field takes effect at once. The two
 * screen conversions take their size from Screen, with the origin at the bottom left.
 */
#include "platform/render/Camera.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Screen.h"

namespace bc {

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry<Camera>::all()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject().CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : Registry<Camera>::all())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Insertion sort: stable like std::stable_sort, but without the scratch
    // buffer that one allocates every frame. There are only ever a few.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Scale is fixed at one, so a scaled parent cannot stretch the view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one()).Inverse();
}

Matrix4x4 Camera::projectionMatrix(float aspect) const {
    // Keeps near above zero and far beyond near, so the depth range never collapses to nothing.
    const float nearPlane = Mathf::Max(nearClipPlane, 0.001f);
    const float farPlane = Mathf::Max(farClipPlane, nearPlane + 0.01f);
    return Matrix4x4::Perspective(Mathf::Clamp(fieldOfView, 1.0f, 179.0f), aspect > 0 ? aspect : 1.0f, nearPlane,
                                  farPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const float w = float(Screen::width()), h = float(Screen::height());
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix(w / h) * Vector4::FromVector3(view, 1);
    // A point level with the camera has no projection; dividing by its w would give infinities.
    if (Mathf::Abs(clip.w) < 1e-6f) return {0, 0, view.z};
    return {(clip.x / clip.w * 0.5f + 0.5f) * w, (clip.y / clip.w * 0.5f + 0.5f) * h, view.z};
}

Vector3 Camera::ScreenPointToDirection(Vector2 pixel) const {
    const float w = float(Screen::width()), h = float(Screen::height());
    // Half the view's height at distance 1: 60 degrees gives 0.577, so on a 1280x720 screen the
    // right edge lies at x = 1.026.
    const float t = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float x = (pixel.x / w * 2 - 1) * t * (w / h), y = (pixel.y / h * 2 - 1) * t;
    return transform().TransformDirection(Vector3{x, y, 1}.Normalized());
}

void Camera::OnEnable() { Registry<Camera>::Add(this); }
void Camera::OnDisable() { Registry<Camera>::Remove(this); }

}  // namespace bc
