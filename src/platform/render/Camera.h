#pragma once
// A view into the scene. Enabled cameras draw in ascending depth; a later
// camera clearing only depth draws on top (overlays).
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace bc {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    // The layers (GameObject::layer) whose renderers this camera draws, one
    // bit each; what it leaves out casts no shadow in its view either. A
    // camera may also skip drawing UI canvases.
    std::uint32_t cullingMask = ~0u;
    bool drawsUi = true;

    // The enabled camera tagged "MainCamera", else the first enabled one.
    static Camera* main();
    // Enabled cameras sorted by depth (stable).
    static void GetAllCameras(std::vector<Camera*>& out);

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix(float aspect) const;
    // Screen pixels (origin bottom left) and depth in world units in front of
    // the camera; z < 0 means behind.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Direction in the world through a screen pixel.
    Vector3 ScreenPointToDirection(Vector2 pixel) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bc
