#include "platform/render/TerrainRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Registry.h"

namespace bc {
namespace {

// One chunk of the grid at `step` cells per vertex, with a skirt hanging
// below its edges so seams between chunks of different detail never show
// the sky through.
std::shared_ptr<Mesh> BuildChunk(const TerrainData& t, int x0, int z0, int cells, int step,
                                 std::uint32_t& surfaceIndices) {
    auto m = std::make_shared<Mesh>();
    const int x1 = std::min(x0 + cells, t.width - 1), z1 = std::min(z0 + cells, t.depth - 1);
    std::vector<int> xs, zs;
    for (int x = x0; x < x1; x += step) xs.push_back(x);
    xs.push_back(x1);
    for (int z = z0; z < z1; z += step) zs.push_back(z);
    zs.push_back(z1);
    const auto nx = std::uint32_t(xs.size()), nz = std::uint32_t(zs.size());
    const float c = t.cellSize;
    auto addVertex = [&](int x, int z, float drop) {
        m->vertices.push_back({float(x) * c, t.At(x, z) - drop, float(z) * c});
        const float dx = t.At(x + 1, z) - t.At(x - 1, z), dz = t.At(x, z + 1) - t.At(x, z - 1);
        m->normals.push_back(Vector3{-dx, 2 * c, -dz}.Normalized());
        m->uvs.push_back({float(x) / float(t.width - 1), float(z) / float(t.depth - 1)});
    };
    for (int z : zs)
        for (int x : xs) addVertex(x, z, 0);
    // Clockwise seen from above (+y): a -> a+nx -> a+nx+1.
    for (std::uint32_t z = 0; z + 1 < nz; ++z)
        for (std::uint32_t x = 0; x + 1 < nx; ++x) {
            const std::uint32_t a = z * nx + x, b = a + nx;
            for (std::uint32_t i : {a, b, b + 1, a, b + 1, a + 1}) m->triangles.push_back(i);
        }
    surfaceIndices = std::uint32_t(m->triangles.size());
    // Skirt: the edge loop, duplicated lower; both windings so it shows from
    // either side (it is tiny).
    const float drop = c * float(step) * 2;
    std::vector<std::uint32_t> loop;
    for (std::uint32_t x = 0; x < nx; ++x) loop.push_back(x);
    for (std::uint32_t z = 1; z < nz; ++z) loop.push_back(z * nx + nx - 1);
    for (std::uint32_t x = nx - 1; x-- > 0;) loop.push_back((nz - 1) * nx + x);
    for (std::uint32_t z = nz - 1; z-- > 0;) loop.push_back(z * nx);
    const auto skirtBase = std::uint32_t(m->vertices.size());
    for (std::uint32_t i : loop) {
        const Vector3 v = m->vertices[i];
        m->vertices.push_back({v.x, v.y - drop, v.z});
        m->normals.push_back(m->normals[i]);
        m->uvs.push_back(m->uvs[i]);
    }
    for (std::size_t k = 0; k + 1 < loop.size(); ++k) {
        const std::uint32_t a = loop[k], b = loop[k + 1], la = skirtBase + std::uint32_t(k), lb = la + 1;
        for (std::uint32_t i : {a, b, lb, a, lb, la, a, lb, b, a, la, lb}) m->triangles.push_back(i);
    }
    m->RecalculateBounds();
    return m;
}

}  // namespace

bool TerrainRenderer::SetTerrain(const TerrainData& terrain) {
    if (!terrain.valid() || terrain.cellSize <= 0) {
        Log::Error("TerrainRenderer: height field " + std::to_string(terrain.width) + "x" +
                   std::to_string(terrain.depth) + " with " + std::to_string(terrain.heights.size()) +
                   " heights is not usable; keeping the old ground");
        return false;
    }
    terrain_ = terrain;
    chunks_.clear();
    const int cells = std::clamp(chunkCells, 4, 256);
    chunksAcross_ = (terrain.width - 2) / cells + 1;
    for (int z0 = 0; z0 < terrain.depth - 1; z0 += cells)
        for (int x0 = 0; x0 < terrain.width - 1; x0 += cells) {
            Chunk chunk;
            for (std::size_t l = 0; l < 3; ++l)
                chunk.lods[l] = BuildChunk(terrain_, x0, z0, cells, 1 << l, chunk.surfaceIndices[l]);
            chunk.localBounds = chunk.lods[0]->bounds();
            chunks_.push_back(std::move(chunk));
        }
    return true;
}

int TerrainRenderer::LodFor(float distance) const {
    if (distance < lodDistance) return 0;
    if (distance < lodDistance * 2) return 1;
    return 2;
}

void TerrainRenderer::OnEnable() { Registry<TerrainRenderer>::Add(this); }
void TerrainRenderer::OnDisable() { Registry<TerrainRenderer>::Remove(this); }

}  // namespace bc
