/*
 * Builds the stock shapes, turns a height field into a mesh, and repairs, bounds and smooths mesh
 * arrays. The factories fill vertices, normals, uvs and triangles through append helpers or their
 * own grid loops, then hand the mesh to Finish, which turns triangles to agree with the normals
 * and computes the bounds, so normals must be in place by then. The helpers index from the vertex
 * count they find, which lets several parts go into one mesh. RecalculateNormals, and Validate
 * after a repair, end in MarkChanged.
 */
#include "platform/render/Mesh.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/math/Mathf.h"
#include "platform/render/TerrainData.h"

namespace bc {
namespace {

// Front faces wind clockwise as seen from outside (left-handed); factories
// build with any winding and let the vertex normals decide the front.
void FixWinding(Mesh& m) {
    // Indices are used unchecked here, so each must lie inside both vertices and normals.
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                      c = m.vertices[m.triangles[t + 2]];
        const Vector3 n = m.normals[m.triangles[t]] + m.normals[m.triangles[t + 1]] + m.normals[m.triangles[t + 2]];
        // A negative dot product means the winding faces away from the normals, and swapping two
        // corners reverses it. For a = (0,0,0), b = (1,0,0), c = (0,0,1) the cross product is
        // (0,-1,0), so with upward normals b and c trade places. A triangle without area gives 0
        // and is left as it is.
        if (Vector3::Dot(Vector3::Cross(b - a, c - a), n) < 0) std::swap(m.triangles[t + 1], m.triangles[t + 2]);
    }
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> m) {
    FixWinding(*m);
    m->RecalculateBounds();
    return m;
}

void AddQuad(Mesh& m, Vector3 center, Vector3 halfU, Vector3 halfV, Vector3 normal) {
    // Taken before the first push, so the indices below reach this quad's own corners even when
    // the mesh already holds others.
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // The corners run round the edge, so triangles 0-1-2 and 0-2-3 share a diagonal and wind the
    // same way.
    const Vector3 corners[4] = {center - halfU - halfV, center - halfU + halfV, center + halfU + halfV,
                                center + halfU - halfV};
    const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uvs.push_back(uv[i]);
    }
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.triangles.push_back(base + i);
}

// A disc of `segments` around the y axis at height y, facing `up` (+1/-1).
void AddDisc(Mesh& m, float radius, float y, int segments, float up) {
    const auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({0, y, 0});
    m.normals.push_back({0, up, 0});
    m.uvs.push_back({0.5f, 0.5f});
    // The rim point at angle 0 is stored first and again last, so the fan needs no wrap-around: 8
    // segments give 9 rim points, and the last triangle uses points 7 and 8.
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * Mathf::PI * float(i) / float(segments);
        m.vertices.push_back({std::cos(a) * radius, y, std::sin(a) * radius});
        m.normals.push_back({0, up, 0});
        m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
        m.triangles.push_back(centre);
        m.triangles.push_back(centre + 1 + std::uint32_t(i));
        m.triangles.push_back(centre + 2 + std::uint32_t(i));
    }
}

// Rings of a lathe around y: (radius, y, normal) per ring, joined in order.
struct Ring {
    float radius, y;
    Vector2 normal;  // (radial, y)
    float v;
};
void AddLathe(Mesh& m, const std::vector<Ring>& rings, int segments) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // The seam is stored twice, with u = 0 and u = 1; with a shared column the last strip would
    // run the texture backwards. 16 segments give 17 columns.
    const auto columns = std::uint32_t(segments + 1);
    for (const Ring& r : rings)
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * Mathf::PI * float(i) / float(segments);
            const float c = std::cos(a), s = std::sin(a);
            m.vertices.push_back({c * r.radius, r.y, s * r.radius});
            m.normals.push_back(Vector3{c * r.normal.x, r.normal.y, s * r.normal.x}.Normalized());
            m.uvs.push_back({float(i) / float(segments), r.v});
        }
    // Adding to k instead of subtracting from the size keeps an empty ring list from wrapping the
    // unsigned value.
    for (std::uint32_t k = 0; k + 1 < rings.size(); ++k)
        for (std::uint32_t i = 0; i < std::uint32_t(segments); ++i) {
            // b sits in the same column as a, one ring further on. With base 0 and 17 columns, k =
            // 1 and i = 2 give a = 19 and b = 36.
            const std::uint32_t a = base + k * columns + i, b = a + columns;
            for (std::uint32_t idx : {a, b, b + 1, a, b + 1, a + 1}) m.triangles.push_back(idx);
        }
}

}  // namespace

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a vertex instead of zero keeps the origin out of the box when the mesh lies
    // away from it.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    // Smoothing follows indices, not positions: corners stored more than once, as along the edges
    // of Box, keep separate normals.
    normals.assign(vertices.size(), Vector3::zero());
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::uint32_t i0 = triangles[t], i1 = triangles[t + 1], i2 = triangles[t + 2];
        // Validate calls this before it removes bad indices, so such triangles have to be skipped
        // here.
        if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size()) continue;
        // Left unnormalised on purpose: the length is twice the triangle's area, so larger
        // triangles weigh more in a shared normal.
        const Vector3 n = Vector3::Cross(vertices[i1] - vertices[i0], vertices[i2] - vertices[i0]);
        normals[i0] += n;
        normals[i1] += n;
        normals[i2] += n;
    }
    for (Vector3& n : normals) n = n.Normalized();
    MarkChanged();
}

bool Mesh::Validate() {
    bool ok = true;
    const std::size_t n = vertices.size();
    if (normals.size() != n) {
        Log::Warning("Mesh: " + std::to_string(normals.size()) + " normals for " + std::to_string(n) +
                     " vertices; recomputing them");
        RecalculateNormals();
        ok = false;
    }
    if (uvs.size() != n) {
        if (!uvs.empty()) Log::Warning("Mesh: uv count does not match the vertices; using (0,0)");
        uvs.resize(n);
        ok = ok && uvs.empty();
    }
    if (!colors.empty() && colors.size() != n) {
        Log::Warning("Mesh: colour count does not match the vertices; dropping the colours");
        colors.clear();
        ok = false;
    }
    // Must come before the loop below, which reads three indices at a time.
    if (triangles.size() % 3 != 0) {
        Log::Warning("Mesh: index count is not a multiple of 3; dropping the tail");
        triangles.resize(triangles.size() / 3 * 3);
        ok = false;
    }
    std::size_t bad = 0;
    // After an erase t stays put, because the next triangle has moved into its place: dropping the
    // one at 3 brings entries 6 to 8 down to 3 to 5.
    for (std::size_t t = 0; t < triangles.size();) {
        if (triangles[t] >= n || triangles[t + 1] >= n || triangles[t + 2] >= n) {
            triangles.erase(triangles.begin() + std::ptrdiff_t(t), triangles.begin() + std::ptrdiff_t(t + 3));
            ++bad;
        } else {
            t += 3;
        }
    }
    if (bad) {
        Log::Warning("Mesh: dropped " + std::to_string(bad) + " triangles with indices past the vertices");
        // Removal shifts the later indices down, so the stored ranges no longer mark the same
        // triangles.
        subMeshes.clear();
        ok = false;
    }
    for (const SubMesh& s : subMeshes)
        if (std::size_t(s.start) + s.count > triangles.size()) {
            Log::Warning("Mesh: a sub-mesh runs past the index list; drawing the mesh whole");
            subMeshes.clear();
            ok = false;
            // The loop has to end here, since the list it walks was just cleared.
            break;
        }
    if (!ok) MarkChanged();
    return ok;
}

std::shared_ptr<Mesh> Mesh::Box(Vector3 size) {
    auto m = std::make_shared<Mesh>();
    const Vector3 h = size * 0.5f;
    // Every face gets its own four vertices, 24 in all, because a shared corner could hold just
    // one normal and the edges would shade as if rounded. Opposite faces flip one half axis, so
    // halfV x halfU points outward on all six.
    AddQuad(*m, {h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, Vector3::right());
    AddQuad(*m, {-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, Vector3::left());
    AddQuad(*m, {0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, Vector3::up());
    AddQuad(*m, {0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, Vector3::down());
    AddQuad(*m, {0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, Vector3::forward());
    AddQuad(*m, {0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, Vector3::back());
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments) {
    // Fewer than 4 segments would leave no ring between the poles. 16 segments give 8 stacks, so 9
    // rings of 17 vertices.
    segments = Mathf::Max(segments, 4);
    auto m = std::make_shared<Mesh>();
    std::vector<Ring> rings;
    const int stacks = segments / 2;
    for (int k = 0; k <= stacks; ++k) {
        const float phi = Mathf::PI * float(k) / float(stacks);  // 0 at the bottom
        // (r, y) has length 1, so it serves both as the ring's position, once scaled by radius,
        // and as its normal.
        const float y = -std::cos(phi), r = std::sin(phi);
        rings.push_back({r * radius, y * radius, {r, y}, float(k) / float(stacks)});
    }
    AddLathe(*m, rings, segments);
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments) {
    segments = Mathf::Max(segments, 4);
    auto m = std::make_shared<Mesh>();
    // Half the length of the straight side. Radius 0.5 and height 2 give 0.5, with the poles at -1
    // and 1; a height of at most two radii gives 0 and the shape is a sphere.
    const float half = Mathf::Max(height * 0.5f - radius, 0.0f);
    std::vector<Ring> rings;
    const int stacks = segments / 2 + (segments / 2) % 2;  // even, so the equator splits cleanly
    for (int k = 0; k <= stacks; ++k) {
        const float phi = Mathf::PI * float(k) / float(stacks);
        const float y = -std::cos(phi), r = std::sin(phi);
        const float offset = k < stacks / 2 ? -half : (k > stacks / 2 ? half : -half);
        rings.push_back({r * radius, y * radius + offset, {r, y}, float(k) / float(stacks)});
        // The equator goes in twice, at -half and then at half, with the same outward normal; the
        // strip between these two rings is the straight side.
        if (k == stacks / 2) rings.push_back({r * radius, half, {r, y}, float(k) / float(stacks)});
    }
    AddLathe(*m, rings, segments);
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
    segments = Mathf::Max(segments, 3);
    auto m = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    AddLathe(*m, {{radius, -h, {1, 0}, 0}, {radius, h, {1, 0}, 1}}, segments);
    // The caps bring their own rim vertices with vertical normals, so the rim shades as a hard
    // edge against the side.
    AddDisc(*m, radius, h, segments, 1);
    AddDisc(*m, radius, -h, segments, -1);
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Cone(float radius, float height, int segments) {
    segments = Mathf::Max(segments, 3);
    auto m = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    // The side climbs by height while moving in by radius, so its perpendicular in (radial, y) is
    // (height, radius). Radius 3 and height 4 give (0.8, 0.6).
    const Vector2 n = Vector2{height, radius}.Normalized();
    // The tip is a tiny ring, not a point, so triangles with two corners there keep some area for
    // FixWinding to judge.
    AddLathe(*m, {{radius, -h, n, 0}, {0.0001f, h, n, 1}}, segments);
    AddDisc(*m, radius, -h, segments, -1);
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int subdivisions) {
    // Zero would divide by zero below, and the upper limit caps the mesh at 513 x 513 = 263169
    // vertices.
    subdivisions = Mathf::Clamp(subdivisions, 1, 512);
    auto m = std::make_shared<Mesh>();
    const int n = subdivisions + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            const float u = float(x) / float(subdivisions), v = float(z) / float(subdivisions);
            m->vertices.push_back({(u - 0.5f) * width, 0, (v - 0.5f) * depth});
            m->normals.push_back(Vector3::up());
            m->uvs.push_back({u, v});
        }
    for (int z = 0; z < subdivisions; ++z)
        for (int x = 0; x < subdivisions; ++x) {
            // Vertices lie row by row along x. With 2 subdivisions n is 3, so cell x = 1, z = 1
            // has a = 4 and b = 7.
            const auto a = std::uint32_t(z * n + x), b = a + std::uint32_t(n);
            for (std::uint32_t i : {a, b, b + 1, a, b + 1, a + 1}) m->triangles.push_back(i);
        }
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::Quad(float width, float height) {
    auto m = std::make_shared<Mesh>();
    AddQuad(*m, Vector3::zero(), {width * 0.5f, 0, 0}, {0, height * 0.5f, 0}, Vector3::back());
    return Finish(m);
}

std::shared_ptr<Mesh> Mesh::FromHeightField(const TerrainData& terrain, int step) {
    auto m = std::make_shared<Mesh>();
    if (!terrain.valid()) {
        Log::Error("Mesh::FromHeightField: the height field is empty or its heights do not match its size");
        // The caller gets an empty mesh, not null.
        return m;
    }
    step = Mathf::Max(step, 1);
    // Whole steps that fit, plus the starting vertex: width 9 at step 4 gives 3 columns, at x = 0,
    // 4 and 8.
    const int nx = (terrain.width - 1) / step + 1, nz = (terrain.depth - 1) / step + 1;
    for (int zi = 0; zi < nz; ++zi)
        for (int xi = 0; xi < nx; ++xi) {
            const int x = xi * step, z = zi * step;
            const float c = terrain.cellSize;
            m->vertices.push_back({float(x) * c, terrain.At(x, z), float(z) * c});
            // Neighbours are one cell away whatever the step, so a coarse mesh still takes its
            // shading from the full-detail heights.
            const float dx = terrain.At(x + 1, z) - terrain.At(x - 1, z);
            const float dz = terrain.At(x, z + 1) - terrain.At(x, z - 1);
            // The height differences span two cells, hence 2 * c. With cell size 1 and a rise of 2
            // along x this is (-2, 2, 0) before normalizing, a 45 degree slope.
            m->normals.push_back(Vector3{-dx, 2 * c, -dz}.Normalized());
            m->uvs.push_back({float(x) / float(terrain.width - 1), float(z) / float(terrain.depth - 1)});
        }
    for (int z = 0; z + 1 < nz; ++z)
        for (int x = 0; x + 1 < nx; ++x) {
            const auto a = std::uint32_t(z * nx + x), b = a + std::uint32_t(nx);
            for (std::uint32_t i : {a, b, b + 1, a, b + 1, a + 1}) m->triangles.push_back(i);
        }
    return Finish(m);
}

}  // namespace bc
