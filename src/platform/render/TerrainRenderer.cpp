#include "platform/render/TerrainRenderer.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/ParallelFor.h"
#include "platform/core/Registry.h"

namespace bc {
namespace {

// Each grid point's smooth normal, from its neighbours' heights; a chunk
// at any detail takes its vertices' normals from here.
std::vector<Vector3> GridNormals(const TerrainData& t) {
    std::vector<Vector3> normals(std::size_t(t.width) * std::size_t(t.depth));
    const float c = t.cellSize;
    for (int z = 0; z < t.depth; ++z)
        for (int x = 0; x < t.width; ++x) {
            const float dx = t.At(x + 1, z) - t.At(x - 1, z), dz = t.At(x, z + 1) - t.At(x, z - 1);
            normals[std::size_t(z) * std::size_t(t.width) + std::size_t(x)] = Vector3{-dx, 2 * c, -dz}.Normalized();
        }
    return normals;
}

// Fills one chunk of the grid at `step` cells per vertex, with a skirt
// hanging below its edges so seams between chunks of different detail
// never show the sky through.
void FillChunk(Mesh& m, const TerrainData& t, const std::vector<Vector3>& gridNormals, int x0, int z0, int cells,
               int step, std::uint32_t& surfaceIndices) {
    const int x1 = std::min(x0 + cells, t.width - 1), z1 = std::min(z0 + cells, t.depth - 1);
    std::vector<int> xs, zs;
    for (int x = x0; x < x1; x += step) xs.push_back(x);
    xs.push_back(x1);
    for (int z = z0; z < z1; z += step) zs.push_back(z);
    zs.push_back(z1);
    const auto nx = std::uint32_t(xs.size()), nz = std::uint32_t(zs.size());
    const std::size_t surface = std::size_t(nx) * nz, edge = 2 * std::size_t(nx + nz) - 3;
    m.vertices.reserve(surface + edge);
    m.normals.reserve(surface + edge);
    m.uvs.reserve(surface + edge);
    m.triangles.reserve(6 * std::size_t(nx - 1) * (nz - 1) + 12 * (edge - 1));
    const float c = t.cellSize;
    for (int z : zs)
        for (int x : xs) {
            m.vertices.push_back(
                {float(x) * c, t.heights[std::size_t(z) * std::size_t(t.width) + std::size_t(x)], float(z) * c});
            m.normals.push_back(gridNormals[std::size_t(z) * std::size_t(t.width) + std::size_t(x)]);
            m.uvs.push_back({float(x) / float(t.width - 1), float(z) / float(t.depth - 1)});
        }
    // Clockwise seen from above (+y): a -> a+nx -> a+nx+1.
    for (std::uint32_t z = 0; z + 1 < nz; ++z)
        for (std::uint32_t x = 0; x + 1 < nx; ++x) {
            const std::uint32_t a = z * nx + x, b = a + nx;
            for (std::uint32_t i : {a, b, b + 1, a, b + 1, a + 1}) m.triangles.push_back(i);
        }
    surfaceIndices = std::uint32_t(m.triangles.size());
    // Skirt: the edge loop, duplicated lower; both windings so it shows from
    // either side (it is tiny).
    const float drop = c * float(step) * 2;
    std::vector<std::uint32_t> loop;
    loop.reserve(edge);
    for (std::uint32_t x = 0; x < nx; ++x) loop.push_back(x);
    for (std::uint32_t z = 1; z < nz; ++z) loop.push_back(z * nx + nx - 1);
    for (std::uint32_t x = nx - 1; x-- > 0;) loop.push_back((nz - 1) * nx + x);
    for (std::uint32_t z = nz - 1; z-- > 0;) loop.push_back(z * nx);
    const auto skirtBase = std::uint32_t(m.vertices.size());
    for (std::uint32_t i : loop) {
        const Vector3 v = m.vertices[i];
        m.vertices.push_back({v.x, v.y - drop, v.z});
        m.normals.push_back(m.normals[i]);
        m.uvs.push_back(m.uvs[i]);
    }
    for (std::size_t k = 0; k + 1 < loop.size(); ++k) {
        const std::uint32_t a = loop[k], b = loop[k + 1], la = skirtBase + std::uint32_t(k), lb = la + 1;
        for (std::uint32_t i : {a, b, lb, a, lb, la, a, lb, b, a, la, lb}) m.triangles.push_back(i);
    }
    m.RecalculateBounds();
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
    // The meshes are made here, in order, so they sort the same in every
    // run; filling them is most of a level's load and shares nothing, so
    // it runs on a few threads.
    struct Job {
        std::size_t chunk;
        int x0, z0;
    };
    std::vector<Job> jobs;
    for (int z0 = 0; z0 < terrain.depth - 1; z0 += cells)
        for (int x0 = 0; x0 < terrain.width - 1; x0 += cells) {
            Chunk& chunk = chunks_.emplace_back();
            for (auto& lod : chunk.lods) lod = std::make_shared<Mesh>();
            jobs.push_back({chunks_.size() - 1, x0, z0});
        }
    const std::vector<Vector3> normals = GridNormals(terrain_);
    ParallelFor(jobs.size() * 3, [&](std::size_t i) {
        const Job& job = jobs[i / 3];
        Chunk& chunk = chunks_[job.chunk];
        const std::size_t l = i % 3;
        FillChunk(*chunk.lods[l], terrain_, normals, job.x0, job.z0, cells, 1 << l, chunk.surfaceIndices[l]);
    });
    for (Chunk& chunk : chunks_) chunk.localBounds = chunk.lods[0]->bounds();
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
