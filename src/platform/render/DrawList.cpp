/*
 * Turns the active mesh renderers and terrains into sorted draws for one camera. BuildDrawList
 * walks the renderers, then the terrains, drops what the camera can't see, picks a detail level
 * and appends one item per index range. Sorting comes last, because grouping copies of a mesh
 * needs the full opaque list. Items hold plain pointers to meshes and materials, so a list is good
 * only while those objects live.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/render/LitFeature.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/TerrainRenderer.h"

namespace bc {
namespace {

// Lives for the whole run, since draw items keep its address after the build returns.
const Material& DefaultMaterial() {
    static const Material m(ShaderKind::Lit, Color::gray());
    return m;
}

// Stores a copy, so callers can go on changing the same item for the next range or chunk.
void Push(DrawList& out, const DrawItem& item) { (item.transparent ? out.transparent : out.opaque).push_back(item); }

// Material lookups go by name: remember the last answer, as neighbouring
// renderers mostly share a material.
struct MaterialFeatures {
    // The cache is matched by address and lives for one build, so a material edited between builds
    // is looked up afresh.
    const Material* material = nullptr;
    unsigned bits = 0;
    unsigned Of(const Material& m) {
        if (&m == material) return bits;
        material = &m;
        bits = 0;
        if (const std::shared_ptr<Texture> t = m.GetTexture("_MainTex"); t && !t->pixels.empty())
            bits |= LitFeature::kTextured;
        if (m.GetFloat("_Glossiness", 0) > 0) bits |= LitFeature::kGloss;
        if (m.shader == ShaderKind::Unlit) bits |= LitFeature::kUnlit;
        return bits;
    }
};

// The columns of the model's 3x3 part are its scaled axes, so their squared lengths show whether
// the scale is uniform without a square root or an inverse.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Vector3 x{model(0, 0), model(1, 0), model(2, 0)}, y{model(0, 1), model(1, 1), model(2, 1)},
        z{model(0, 2), model(1, 2), model(2, 2)};
    const float sx = x.SqrMagnitude(), sy = y.SqrMagnitude(), sz = z.SqrMagnitude();
    const float most = std::max(sx, std::max(sy, sz)), least = std::min(sx, std::min(sy, sz));
    // The tolerance is relative, so it works at any size. Scales of 1, 1 and 1.01 give squares 1,
    // 1 and 1.0201; the gap of 0.0201 exceeds about 0.0001, so the inverse transpose is used.
    if (most - least <= most * 1e-4f) {
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r) out[c * 3 + r] = model(r, c);
        return;
    }
    const Matrix4x4 n = model.Inverse().Transpose();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = n(r, c);
}

// The mesh, or its coarsest stand-in that starts within `distance`.
const Mesh& DetailFor(const Mesh& mesh, float distance) {
    const Mesh* drawn = &mesh;
    for (const Mesh::Lod& l : mesh.lods)
        if (l.mesh && distance >= l.distance && l.mesh->subMeshes.size() == mesh.subMeshes.size() &&
            !l.mesh->triangles.empty())
            drawn = l.mesh.get();
    return *drawn;
}

// Front to back in 8 m steps: finer would split material runs for nothing.
int DistanceBucket(float distance) { return int(distance * 0.125f); }

// Within this of the camera, objects are drawn before the ground.
constexpr float kNearMetres = 30;

bool SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.material == b.material && a.features == b.features && a.start == b.start &&
        a.count == b.count;
}

// Distance is compared last, so copies of one draw end up adjacent with the nearest first;
// SortOpaque relies on both.
bool BatchOrder(const DrawItem& a, const DrawItem& b) {
    if (a.pass != b.pass) return a.pass < b.pass;
    if (a.features != b.features) return a.features < b.features;
    if (a.materialOrder != b.materialOrder) return a.materialOrder < b.materialOrder;
    if (a.meshOrder != b.meshOrder) return a.meshOrder < b.meshOrder;
    if (a.start != b.start) return a.start < b.start;
    if (a.count != b.count) return a.count < b.count;
    return a.distance < b.distance;
}

// Things near the camera (the car, the cones beside it) go before the
// ground, so the pixels of ground they hide are rejected by the depth test
// instead of shaded and painted over; the ground follows front to back, then
// whatever stands farther off. Within a pass, copies of one mesh in one
// material go together (one instanced draw), placed where their nearest
// copy falls.
void SortOpaque(std::vector<DrawItem>& items) {
    // Must be set before either sort, as both compare it first. An object at exactly 30 falls in
    // the last pass.
    for (DrawItem& d : items) d.pass = d.ground ? 1 : d.distance < kNearMetres ? 0 : 2;
    std::sort(items.begin(), items.end(), BatchOrder);
    for (std::size_t i = 0; i < items.size();) {
        // Measures the run of identical draws starting at i. The pass is checked separately
        // because SameBatch ignores it, so near and far copies of a mesh form two batches.
        std::size_t n = 1;
        while (i + n < items.size() && items[i + n].pass == items[i].pass && SameBatch(items[i + n], items[i])) ++n;
        // The run's first item is its nearest. Copies at 35, 50 and 90 all take 35 and so share
        // bucket 4; sorted on their own distances they would be scattered.
        for (std::size_t k = i; k < i + n; ++k) items[k].batchDistance = items[i].distance;
        i += n;
    }
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.pass != b.pass) return a.pass < b.pass;
        if (a.features != b.features) return a.features < b.features;
        if (a.materialOrder != b.materialOrder) return a.materialOrder < b.materialOrder;
        const int da = DistanceBucket(a.batchDistance), db = DistanceBucket(b.batchDistance);
        if (da != db) return da < db;
        return BatchOrder(a, b);
    });
}

}  // namespace

// Clearing a vector keeps its capacity, which is what lets later frames avoid allocating.
// terrainLods is left alone, as each terrain resizes and overwrites it.
void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    shadowCasters.clear();
    culled = 0;
}

void BuildDrawList(const Matrix4x4& viewProjection, Vector3 eye, bool collectShadowCasters, float shadowDistance,
                   DrawList& out, std::uint32_t cullingMask) {
    out.Clear();
    const Frustum frustum = Frustum::FromMatrix(viewProjection);
    MaterialFeatures features;
    // The floor keeps the divisions below finite. A scale of 2 makes an object at 80 choose its
    // detail as if at 40.
    const float lodScale = std::max(QualitySettings::current().lodDistanceScale, 0.01f);
    for (MeshRenderer* r : Registry<MeshRenderer>::all()) {
        if (!r->isActiveAndEnabled()) continue;
        const MeshFilter* f = r->filter();
        if (!f || !f->mesh || f->mesh->triangles.empty()) continue;
        const Mesh& full = *f->mesh;
        const Matrix4x4 model = r->transform().localToWorldMatrix();
        const Bounds world = full.bounds().Transformed(model);
        const int layer = r->gameObject().layer;
        // A layer outside 0 to 31 has no bit in the mask, and shifting by it would be undefined,
        // so such objects are always shown.
        const bool shown = layer < 0 || layer > 31 || (cullingMask >> layer & 1u) != 0;
        const bool visible = shown && frustum.Intersects(world);
        const float distance = Vector3::Distance(world.center, eye);
        // Measured to the near side of a sphere around the box: centre at 55, half diagonal 8 and
        // shadow distance 50 gives 47, so it casts. The frustum plays no part, since an object out
        // of view can still throw a shadow into it.
        const bool caster =
            shown && collectShadowCasters && r->castShadows && distance - world.extents.Magnitude() < shadowDistance;
        // Also counts objects kept only as shadow casters.
        if (!visible) ++out.culled;
        if (!visible && !caster) continue;
        const Mesh& mesh = DetailFor(full, distance / lodScale);
        // Starts out covering the whole index list, which is what a mesh without submeshes draws.
        DrawItem item{&mesh,    nullptr,        model, 0, std::uint32_t(mesh.triangles.size()),
                      distance, r->castShadows, false, 0, {}};
        item.meshOrder = mesh.drawOrder();
        NormalMatrix(model, item.normalMatrix);
        const unsigned meshBits =
            !mesh.colors.empty() && mesh.colors.size() == mesh.vertices.size() ? LitFeature::kVertexColor : 0;
        const std::size_t ranges = mesh.subMeshes.empty() ? 1 : mesh.subMeshes.size();
        for (std::size_t i = 0; i < ranges; ++i) {
            // Falls back from the range's own slot to slot 0, then to the default, so three
            // submeshes with one material all use it.
            const Material* mat = i < r->materials.size() && r->materials[i] ? r->materials[i].get()
                : !r->materials.empty() && r->materials[0]                   ? r->materials[0].get()
                                                                             : &DefaultMaterial();
            item.material = mat;
            item.materialOrder = mat->drawOrder();
            item.transparent = mat->blend != BlendMode::Opaque;
            item.features = features.Of(*mat) | meshBits;
            if (!mesh.subMeshes.empty()) {
                item.start = mesh.subMeshes[i].start;
                item.count = mesh.subMeshes[i].count;
            }
            if (visible) Push(out, item);
            // Decided per range: a mesh with an opaque and a blended part casts a shadow from the
            // opaque part only.
            if (caster && !item.transparent) out.shadowCasters.push_back(item);
        }
    }
    // Full terrain detail (2) adds nothing; each step down makes every chunk one level coarser, up
    // to the limit of 2.
    const int lodBias = 2 - QualitySettings::current().terrainDetail;
    for (TerrainRenderer* t : Registry<TerrainRenderer>::all()) {
        if (!t->isActiveAndEnabled()) continue;
        const Matrix4x4 model = t->transform().localToWorldMatrix();
        const Material* mat = t->material ? t->material.get() : &DefaultMaterial();
        // Ground is always drawn opaque, whatever its material's blend.
        DrawItem item{nullptr, mat, model, 0, 0, 0, false, false, features.Of(*mat), {}};
        item.ground = true;
        item.materialOrder = mat->drawOrder();
        NormalMatrix(model, item.normalMatrix);
        // Detail first for every chunk, seen or not: a chunk needs its skirt
        // only where a neighbour's detail differs (or at the world's edge).
        const std::vector<TerrainRenderer::Chunk>& chunks = t->chunks();
        out.terrainLods.resize(chunks.size());
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const Bounds world = chunks[i].localBounds.Transformed(model);
            // Distance to the chunk's box, not its centre: the ground under
            // the car keeps full detail.
            const Vector3 d = Vector3::Max(Vector3::zero(), Vector3::Max(world.min() - eye, eye - world.max()));
            const int lod = std::min(2, t->LodFor(d.Magnitude() / lodScale) + lodBias);
            out.terrainLods[i] = std::clamp(lod, 0, 2);
        }
        // At least 1, as it is used as a divisor.
        const int across = std::max(t->chunksAcross(), 1), rows = int(chunks.size()) / across;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const TerrainRenderer::Chunk& c = chunks[i];
            const Bounds world = c.localBounds.Transformed(model);
            if (!frustum.Intersects(world)) {
                ++out.culled;
                continue;
            }
            const int lod = out.terrainLods[i];
            const Mesh* mesh = c.lods[std::size_t(lod)].get();
            if (!mesh) continue;
            const int x = int(i) % across, z = int(i) / across;
            // Chunks are stored row by row, so with 4 across, chunk 5 is x 1, z 1 and its
            // neighbours are 4, 6, 1 and 9. Edge chunks count as seams at once, which also keeps
            // the neighbour lookup inside the array.
            bool seams = x == 0 || z == 0 || x == across - 1 || z >= rows - 1;
            if (!seams)
                for (const int n : {int(i) - 1, int(i) + 1, int(i) - across, int(i) + across})
                    seams = seams || out.terrainLods[std::size_t(n)] != lod;
            // Per axis, the gap between eye and box, or zero when the eye is within its span: a
            // box from 10 to 20 with the eye at 4 gives 6.
            const Vector3 d = Vector3::Max(Vector3::zero(), Vector3::Max(world.min() - eye, eye - world.max()));
            item.mesh = mesh;
            item.meshOrder = mesh->drawOrder();
            // The start stays 0, so the shorter count relies on surface indices coming before the
            // skirt's in each chunk mesh.
            item.count = seams ? std::uint32_t(mesh->triangles.size()) : c.surfaceIndices[std::size_t(lod)];
            item.distance = d.Magnitude();
            Push(out, item);
        }
    }
    SortOpaque(out.opaque);
    // Farthest first, so nearer surfaces blend over what lies behind them.
    std::sort(out.transparent.begin(), out.transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    // The depth pass needs no material: group by mesh to skip rebinding.
    std::sort(out.shadowCasters.begin(), out.shadowCasters.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.meshOrder < b.meshOrder; });
}

}  // namespace bc
