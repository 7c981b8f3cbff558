/*
 * Builds bevelled boxes, tapered blocks and wheel arches out of flat faces. The shapes work out
 * their corner points and leave normals, winding and triangles to AddFace, which tells outside
 * from inside by where the origin lies. Finished closes each mesh once its last face is in.
 */
#include "scenes/VehicleShapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "platform/math/Mathf.h"

namespace bc::scenes {
namespace {

// One flat face of a convex shape centred on the origin: its own vertices
// and normal, wound so that the engine's meshes face outwards (the same
// winding as the engine's box).
void AddFace(Mesh& m, std::initializer_list<Vector3> corners) {
    // The corners must run around the face, at least three of them, with the first three not in
    // one line, since they give the normal.
    const std::vector<Vector3> c(corners);
    Vector3 centre;
    for (const Vector3& p : c) centre = centre + p;
    centre = centre * (1.0f / static_cast<float>(c.size()));
    Vector3 normal = Vector3::Cross(c[1] - c[0], c[2] - c[0]);
    // Seen from an origin inside the shape, a face's centre lies outwards. A normal pointing the
    // other way is turned round, so callers may list corners in either direction.
    const bool flip = Vector3::Dot(normal, centre) < 0;
    if (flip) normal = normal * -1.0f;
    normal = normal.Normalized();
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const Vector3& p : c) {
        m.vertices.push_back(p);
        m.normals.push_back(normal);
        // Texture coordinates are the point's x and z, a projection straight down.
        m.uvs.push_back({p.x, p.z});
    }
    // A fan from the first corner: four corners with base 8 give 8, 9, 10 and 8, 10, 11, or 8, 10,
    // 9 and 8, 11, 10 when flipped.
    for (std::uint32_t i = 1; i + 1 < c.size(); ++i) {
        if (flip) m.triangles.insert(m.triangles.end(), {base, base + i + 1, base + i});
        else m.triangles.insert(m.triangles.end(), {base, base + i, base + i + 1});
    }
}

// Call this after the last vertex is added, because the bounds are taken from the vertices.
std::shared_ptr<Mesh> Finished(std::shared_ptr<Mesh> m) {
    m->RecalculateBounds();
    m->MarkChanged();
    return m;
}

}  // namespace

std::shared_ptr<Mesh> BevelBox(Vector3 size, float bevel) {
    const Vector3 h = size * 0.5f;
    // A size of 1 x 0.4 x 2 has a smallest half side of 0.2, so the bevel stops at 0.19 and the
    // flat faces keep some area.
    const float b = std::clamp(bevel, 0.0f, 0.95f * std::min({h.x, h.y, h.z}));
    // Without a bevel the edge and corner faces would shrink to nothing and have no normal.
    if (b <= 0) return Mesh::Box(size);
    auto m = std::make_shared<Mesh>();
    // Each corner is cut into three points, one on each of its faces.
    auto onX = [&](float sx, float sy, float sz) { return Vector3{sx * h.x, sy * (h.y - b), sz * (h.z - b)}; };
    auto onY = [&](float sx, float sy, float sz) { return Vector3{sx * (h.x - b), sy * h.y, sz * (h.z - b)}; };
    auto onZ = [&](float sx, float sy, float sz) { return Vector3{sx * (h.x - b), sy * (h.y - b), sz * h.z}; };
    // The six sides, each drawn in by the bevel along its own two directions.
    for (float s : {-1.0f, 1.0f}) {
        AddFace(*m, {onX(s, -1, -1), onX(s, 1, -1), onX(s, 1, 1), onX(s, -1, 1)});
        AddFace(*m, {onY(-1, s, -1), onY(1, s, -1), onY(1, s, 1), onY(-1, s, 1)});
        AddFace(*m, {onZ(-1, -1, s), onZ(1, -1, s), onZ(1, 1, s), onZ(-1, 1, s)});
    }
    for (float s : {-1.0f, 1.0f})
        for (float t : {-1.0f, 1.0f}) {
            AddFace(*m, {onY(-1, s, t), onY(1, s, t), onZ(1, s, t), onZ(-1, s, t)});  // edges along x
            AddFace(*m, {onX(s, -1, t), onX(s, 1, t), onZ(s, 1, t), onZ(s, -1, t)});  // along y
            AddFace(*m, {onX(s, t, -1), onX(s, t, 1), onY(s, t, 1), onY(s, t, -1)});  // along z
        }
    // One triangle closes each of the eight corners, which makes 26 faces with the six sides and
    // twelve edges.
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) AddFace(*m, {onX(sx, sy, sz), onY(sx, sy, sz), onZ(sx, sy, sz)});
    return Finished(m);
}

std::shared_ptr<Mesh> TaperedBlock(Vector3 size, float topWidth, float topLength, float topShift) {
    auto m = std::make_shared<Mesh>();
    const float y0 = -size.y * 0.5f, y1 = size.y * 0.5f;
    const float bx = size.x * 0.5f, bz = size.z * 0.5f;
    // The top keeps at least 0.01 in each direction, so a top of 0 still gives faces with a usable
    // normal.
    const float tx = std::max(topWidth, 0.01f) * 0.5f, tz = std::max(topLength, 0.01f) * 0.5f;
    auto bottom = [&](float sx, float sz) { return Vector3{sx * bx, y0, sz * bz}; };
    auto top = [&](float sx, float sz) { return Vector3{sx * tx, y1, topShift + sz * tz}; };
    AddFace(*m, {bottom(-1, -1), bottom(1, -1), bottom(1, 1), bottom(-1, 1)});
    AddFace(*m, {top(-1, -1), top(1, -1), top(1, 1), top(-1, 1)});
    // AddFace needs the origin inside the block; halfway up, that holds while topShift is smaller
    // than half of size.z plus topLength.
    for (float s : {-1.0f, 1.0f}) {
        AddFace(*m, {bottom(s, -1), bottom(s, 1), top(s, 1), top(s, -1)});
        AddFace(*m, {bottom(-1, s), bottom(1, s), top(1, s), top(-1, s)});
    }
    return Finished(m);
}

std::shared_ptr<Mesh> WheelArch(float radius, float thickness, float width, int segments) {
    segments = std::max(segments, 3);
    auto m = std::make_shared<Mesh>();
    const float inner = std::max(radius, 0.01f), outer = inner + std::max(thickness, 0.005f);
    const float hx = width * 0.5f;
    // Point on the arch at angle a (0 at the front, pi at the back), across x.
    auto at = [](float r, float a, float x) { return Vector3{x, r * std::sin(a), r * std::cos(a)}; };
    for (int i = 0; i < segments; ++i) {
        // The half circle is shared out evenly: 12 segments cover 15 degrees each.
        const float a0 = Mathf::PI * float(i) / float(segments), a1 = Mathf::PI * float(i + 1) / float(segments);
        // Each segment is a small convex block: faces are checked against
        // its own centre, not the arch's.
        const Vector3 mid = at((inner + outer) * 0.5f, (a0 + a1) * 0.5f, 0);
        // Builds the face around the segment's middle in a scratch mesh, then moves the vertices
        // back by `mid` and shifts the indices past those already in the arch. Normals are
        // directions and need no move.
        auto face = [&](std::initializer_list<Vector3> corners) {
            Mesh piece;
            std::vector<Vector3> local;
            for (const Vector3& p : corners) local.push_back(p - mid);
            AddFace(piece, {local[0], local[1], local[2], local[3]});
            const auto base = static_cast<std::uint32_t>(m->vertices.size());
            for (std::size_t k = 0; k < piece.vertices.size(); ++k) {
                m->vertices.push_back(piece.vertices[k] + mid);
                m->normals.push_back(piece.normals[k]);
                m->uvs.push_back(piece.uvs[k]);
            }
            for (std::uint32_t t : piece.triangles) m->triangles.push_back(base + t);
        };
        // Outside, inside and the two flanks. The joints between neighbouring segments get no
        // face, as they would be hidden within the arch.
        face({at(outer, a0, -hx), at(outer, a1, -hx), at(outer, a1, hx), at(outer, a0, hx)});
        face({at(inner, a0, -hx), at(inner, a1, -hx), at(inner, a1, hx), at(inner, a0, hx)});
        face({at(inner, a0, -hx), at(outer, a0, -hx), at(outer, a1, -hx), at(inner, a1, -hx)});
        face({at(inner, a0, hx), at(outer, a0, hx), at(outer, a1, hx), at(inner, a1, hx)});
    }
    // The two cut ends stand on the sill.
    return Finished(m);
}

}  // namespace bc::scenes
