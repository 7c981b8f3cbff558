#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Registry.h"
#include "platform/render/TerrainRenderer.h"

namespace bc {
namespace {

const Material& DefaultMaterial() {
    static const Material m(ShaderKind::Lit, Color::gray());
    return m;
}

void Push(DrawList& out, const DrawItem& item) {
    (item.transparent ? out.transparent : out.opaque).push_back(item);
}

}  // namespace

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    shadowCasters.clear();
    culled = 0;
}

void BuildDrawList(const Matrix4x4& viewProjection, Vector3 eye, bool collectShadowCasters, float shadowDistance,
                   DrawList& out) {
    out.Clear();
    const Frustum frustum = Frustum::FromMatrix(viewProjection);
    for (MeshRenderer* r : Registry<MeshRenderer>::all()) {
        if (!r->isActiveAndEnabled()) continue;
        const MeshFilter* f = r->filter();
        if (!f || !f->mesh || f->mesh->triangles.empty()) continue;
        const Mesh& mesh = *f->mesh;
        const Matrix4x4 model = r->transform().localToWorldMatrix();
        const Bounds world = mesh.bounds().Transformed(model);
        const bool visible = frustum.Intersects(world);
        const float distance = Vector3::Distance(world.center, eye);
        const bool caster = collectShadowCasters && r->castShadows &&
                            distance - world.extents.Magnitude() < shadowDistance;
        if (!visible) ++out.culled;
        if (!visible && !caster) continue;
        const std::size_t ranges = mesh.subMeshes.empty() ? 1 : mesh.subMeshes.size();
        for (std::size_t i = 0; i < ranges; ++i) {
            const Material* mat = i < r->materials.size() && r->materials[i] ? r->materials[i].get()
                                  : !r->materials.empty() && r->materials[0] ? r->materials[0].get()
                                                                            : &DefaultMaterial();
            DrawItem item{&mesh, mat, model, 0, std::uint32_t(mesh.triangles.size()), distance, r->castShadows,
                          mat->blend != BlendMode::Opaque};
            if (!mesh.subMeshes.empty()) {
                item.start = mesh.subMeshes[i].start;
                item.count = mesh.subMeshes[i].count;
            }
            if (visible) Push(out, item);
            if (caster && !item.transparent) out.shadowCasters.push_back(item);
        }
    }
    const float lodScale = QualitySettings::current().lodDistanceScale;
    const int lodBias = 2 - QualitySettings::current().terrainDetail;
    for (TerrainRenderer* t : Registry<TerrainRenderer>::all()) {
        if (!t->isActiveAndEnabled()) continue;
        const Matrix4x4 model = t->transform().localToWorldMatrix();
        const Material* mat = t->material ? t->material.get() : &DefaultMaterial();
        for (const TerrainRenderer::Chunk& c : t->chunks()) {
            const Bounds world = c.localBounds.Transformed(model);
            if (!frustum.Intersects(world)) {
                ++out.culled;
                continue;
            }
            // Distance to the chunk's box, not its centre: the ground under
            // the car keeps full detail.
            const Vector3 d = Vector3::Max(Vector3::zero(), Vector3::Max(world.min() - eye, eye - world.max()));
            const float distance = d.Magnitude();
            const int lod = std::min(2, t->LodFor(distance / std::max(lodScale, 0.01f)) + lodBias);
            const Mesh* mesh = c.lods[std::size_t(std::clamp(lod, 0, 2))].get();
            if (!mesh) continue;
            Push(out, {mesh, mat, model, 0, std::uint32_t(mesh->triangles.size()), distance, false, false});
        }
    }
    std::sort(out.opaque.begin(), out.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material != b.material) return a.material < b.material;
        return a.mesh < b.mesh;
    });
    std::sort(out.transparent.begin(), out.transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

}  // namespace bc
