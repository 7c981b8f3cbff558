/*
 * Makes a coarser copy of a mesh by laying a grid over it and merging the vertices that share a
 * cell, a colour and a rough facing. The first pass assigns each source vertex an output index and
 * sums positions and normals, the second turns the sums into averages, and the last rewrites the
 * triangles through that index table and drops the collapsed ones.
 */
#include "platform/render/MeshSimplify.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace bc {
namespace {

struct CellKey {
    std::int32_t x, y, z;
    std::uint32_t colour;
    int facing;
    bool operator==(const CellKey&) const = default;
};

struct CellHash {
    std::size_t operator()(const CellKey& k) const {
        std::uint64_t h = std::uint64_t(std::uint32_t(k.x)) * 0x9E3779B97F4A7C15ull;
        h ^= (std::uint64_t(std::uint32_t(k.y)) + 0x7F4A7C15ull + (h << 6) + (h >> 2)) * 0xBF58476D1CE4E5B9ull;
        h ^= (std::uint64_t(std::uint32_t(k.z)) + (h << 6) + (h >> 2)) * 0x94D049BB133111EBull;
        // Facing runs from 0 to 5, so colour * 6 + facing differs for every pair: colour 2 with
        // facing 3 gives 15.
        h ^= std::uint64_t(k.colour) * 6 + std::uint64_t(k.facing) + (h << 6) + (h >> 2);
        return std::size_t(h);
    }
};

std::uint32_t Packed(const Mesh& m, std::size_t i) {
    // Without one colour per vertex all share key 0, so colour keeps nothing apart.
    if (m.colors.size() != m.vertices.size()) return 0;
    const Color32 c = m.colors[i].ToBytes();
    return std::uint32_t(c.r) | std::uint32_t(c.g) << 8 | std::uint32_t(c.b) << 16 | std::uint32_t(c.a) << 24;
}

// Which of the six axis directions a normal is closest to: vertices facing
// apart (a cone's side and its base, the faces of a thin trunk) stay
// apart, so creases stay sharp and thin parts keep some body.
int Facing(Vector3 n) {
    const float ax = std::abs(n.x), ay = std::abs(n.y), az = std::abs(n.z);
    // Ties go to x, then y, so a zero normal lands in direction 0.
    if (ax >= ay && ax >= az) return n.x >= 0 ? 0 : 1;
    if (ay >= az) return n.y >= 0 ? 2 : 3;
    return n.z >= 0 ? 4 : 5;
}

}  // namespace

std::shared_ptr<Mesh> ClusterSimplify(const Mesh& mesh, float cellSize) {
    // Null means there is no simpler mesh to use; the same is returned below when nothing merged.
    if (cellSize <= 0 || mesh.vertices.empty()) return nullptr;
    const Vector3 origin = mesh.bounds().min();
    const bool colours = mesh.colors.size() == mesh.vertices.size();
    const bool uvs = mesh.uvs.size() == mesh.vertices.size();
    std::unordered_map<CellKey, std::uint32_t, CellHash> cells;
    std::vector<std::uint32_t> remap(mesh.vertices.size());
    std::vector<int> members;
    auto out = std::make_shared<Mesh>();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Measured in cells from the low corner of the bounds: with origin x = -1 and cell size
        // 0.5, x = 0.3 becomes 2.6 and falls in cell 2.
        const Vector3 p = (mesh.vertices[i] - origin) / cellSize;
        const Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        const CellKey key{std::int32_t(std::floor(p.x)), std::int32_t(std::floor(p.y)), std::int32_t(std::floor(p.z)),
                          Packed(mesh, i), Facing(n)};
        // The proposed index is the next free output slot; it is ignored when the cell already has
        // one.
        const auto [it, fresh] = cells.try_emplace(key, std::uint32_t(out->vertices.size()));
        const std::uint32_t k = it->second;
        remap[i] = k;
        if (fresh) {
            out->vertices.push_back(mesh.vertices[i]);
            out->normals.push_back(n);
            // The uv and colour of a cell's first vertex stand for the whole cell; unlike
            // positions, they are not averaged.
            if (uvs) out->uvs.push_back(mesh.uvs[i]);
            if (colours) out->colors.push_back(mesh.colors[i]);
            members.push_back(1);
        } else {
            out->vertices[k] = out->vertices[k] + mesh.vertices[i];
            out->normals[k] = out->normals[k] + n;
            ++members[std::size_t(k)];
        }
    }
    if (out->vertices.size() == mesh.vertices.size()) return nullptr;
    for (std::size_t k = 0; k < out->vertices.size(); ++k) {
        out->vertices[k] = out->vertices[k] / float(members[k]);
        out->normals[k] = out->normals[k].Normalized();
    }
    auto keep = [&](std::uint32_t start, std::uint32_t count) {
        for (std::uint32_t t = start; t + 2 < start + count; t += 3) {
            const std::uint32_t a = remap[mesh.triangles[t]], b = remap[mesh.triangles[t + 1]],
                                c = remap[mesh.triangles[t + 2]];
            // Two corners in one cell leave a line or a point, which has nothing to draw.
            if (a == b || b == c || a == c) continue;
            for (std::uint32_t v : {a, b, c}) out->triangles.push_back(v);
        }
    };
    if (mesh.subMeshes.empty()) {
        keep(0, std::uint32_t(mesh.triangles.size()));
    } else {
        for (const Mesh::SubMesh& s : mesh.subMeshes) {
            const auto start = std::uint32_t(out->triangles.size());
            keep(s.start, s.count);
            // Pushed even when no triangle survived, so sub-mesh numbers still match the source's
            // and its materials.
            out->subMeshes.push_back({start, std::uint32_t(out->triangles.size()) - start});
        }
    }
    out->MarkChanged();
    return out;
}

}  // namespace bc
