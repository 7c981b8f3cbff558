#pragma once
// The per-camera list of what to draw, built on the CPU from the live
// renderers. Reused frame to frame (no allocation once warm).
#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/Frustum.h"

namespace bc {

class Mesh;
class Material;
class Camera;

struct DrawItem {
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 model;
    std::uint32_t start, count;  // index range
    float distance;  // from the camera, for sorting
    bool castShadows;
    bool transparent;
    // The lit features the material and mesh need (LitFeature bits).
    unsigned features;
    // Turns mesh normals into world normals (column-major 3x3), worked out
    // once per object: the rotation-scale part itself when the scale is
    // uniform (the shader normalises), the inverse transpose otherwise.
    float normalMatrix[9];
    bool ground = false;  // a terrain chunk
    // The mesh's and material's creation order, the sort's stable keys.
    std::uint32_t meshOrder = 0, materialOrder = 0;
    // Set by the sort: the nearest distance among this draw's batch, and
    // which pass it falls in (near objects, ground, the rest).
    float batchDistance = 0;
    std::uint8_t pass = 0;
};

// Opaque draws come in three passes: objects near the camera, the ground
// front to back, everything else. Inside a pass they are grouped by shader
// features, then material, roughly front to back, with the copies of one
// mesh side by side so they go in one instanced draw; a software
// rasteriser's depth test then rejects hidden pixels before shading them.
struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;  // back to front
    std::vector<DrawItem> shadowCasters;
    std::vector<int> terrainLods;  // scratch: each chunk's detail this frame
    int culled = 0;
    void Clear();
};

// Fills `out` for a camera at `eye` with the given view-projection. Shadow
// casters are collected when `collectShadowCasters` (within shadowDistance).
// Renderers on a layer outside `cullingMask` are left out, shadows and all.
void BuildDrawList(const Matrix4x4& viewProjection, Vector3 eye, bool collectShadowCasters, float shadowDistance,
                   DrawList& out, std::uint32_t cullingMask = ~0u);

}  // namespace bc
