#pragma once
// Triangle mesh data shared between renderers (std::shared_ptr<Mesh>). The
// renderer uploads it on first draw; call MarkChanged() after editing the
// arrays so the next draw uploads again.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Bounds.h"
#include "platform/render/CreationOrder.h"
#include "platform/render/GpuResource.h"

namespace bc {

struct TerrainData;

class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;  // optional: empty, or one per vertex
    std::vector<std::uint32_t> triangles;
    // Optional ranges of `triangles` (index offset, index count) drawn with
    // the renderer's material of the same number; empty = one range.
    struct SubMesh {
        std::uint32_t start = 0, count = 0;
    };
    std::vector<SubMesh> subMeshes;
    // Optional stand-ins with less detail, nearest first: each is drawn from
    // its distance on (metres from the camera, times the quality level's
    // lodDistanceScale). Their sub-meshes match this mesh's.
    struct Lod {
        float distance = 0;
        std::shared_ptr<const Mesh> mesh;
    };
    std::vector<Lod> lods;

    // Recomputes bounds and smooth normals from the triangles.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void MarkChanged() {
        ++version_;
        RecalculateBounds();
    }
    std::uint32_t version() const { return version_; }
    // Where the mesh sorts among the frame's draws.
    std::uint32_t drawOrder() const { return order_.value(); }
    // Checks the arrays agree; logs and fixes what it can (drops bad indices).
    bool Validate();

    // Factories, centred on the origin, y up.
    static std::shared_ptr<Mesh> Box(Vector3 size);
    static std::shared_ptr<Mesh> Sphere(float radius, int segments = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 16);
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16);
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 16);
    // Flat on the xz plane, facing up.
    static std::shared_ptr<Mesh> Plane(float width, float depth, int subdivisions = 1);
    // Unit quad in the xy plane facing -z (towards a default camera).
    static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
    // The whole height field as one mesh at `step` cells per vertex; the
    // terrain renderer chunks it instead.
    static std::shared_ptr<Mesh> FromHeightField(const TerrainData& terrain, int step = 1);

    // Owned by the renderer.
    mutable std::unique_ptr<GpuResource> gpu;
    mutable std::uint32_t gpuVersion = 0;

private:
    Bounds bounds_;
    std::uint32_t version_ = 1;
    CreationOrder order_;
};

}  // namespace bc
