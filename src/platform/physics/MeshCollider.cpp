/*
 * Turns the vertex and triangle lists into a Bullet shape: a convex hull, or a triangle mesh with
 * its own copy of the data. The hull is chosen when convex is set, when a Rigidbody sits on this
 * object or above it, or when there are no triangles. Input that leaves nothing to collide with is
 * logged and gives null.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btConvexHullShape.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/ShapeBuilders.h"

namespace bc {
namespace {
// Volume of the axis-aligned box around the points, used as the shape's volume in place of the
// mesh's true one. A flat mesh gives 0.
float BoundsVolume(const std::vector<Vector3>& v) {
    if (v.empty()) return 0.0f;
    Vector3 lo = v[0], hi = v[0];
    for (const Vector3& p : v) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    const Vector3 d = hi - lo;
    return d.x * d.y * d.z;
}
}  // namespace

std::unique_ptr<NativeShape> MeshCollider::BuildShape() const {
    if (vertices.empty()) {
        Log::Warning("MeshCollider on " + gameObject().name + " has no vertices; it collides with nothing");
        return nullptr;
    }
    const bool onBody = gameObject().GetComponentInParent<Rigidbody>() != nullptr;
    if (convex || onBody || triangles.empty()) {
        if (!convex && onBody)
            Log::Warning("MeshCollider on " + gameObject().name + " moves with a Rigidbody; using its convex hull");
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false skips the bounds update for each point; recalcLocalAabb then does it once
        // for the whole hull.
        for (const Vector3& p : vertices) hull->addPoint(ToBt(p), false);
        hull->recalcLocalAabb();
        return MakeShape(std::move(hull), Vector3::zero(), BoundsVolume(vertices));
    }
    auto s = std::make_unique<NativeShape>();
    const std::size_t vcount = vertices.size();
    s->vertices.reserve(vcount * 3);
    for (const Vector3& p : vertices) s->vertices.insert(s->vertices.end(), {p.x, p.y, p.z});
    std::size_t dropped = 0;
    s->indices.reserve(triangles.size());
    // Testing i + 2 keeps the reads in range when the count is no multiple of 3: with 7 indices
    // the loop runs at 0 and 3, and index 6 is left over.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        if (triangles[i] >= vcount || triangles[i + 1] >= vcount || triangles[i + 2] >= vcount) {
            ++dropped;
            continue;
        }
        for (std::size_t k = 0; k < 3; ++k) s->indices.push_back(static_cast<int>(triangles[i + k]));
    }
    if (dropped > 0 || triangles.size() % 3 != 0)
        Log::Warning("MeshCollider on " + gameObject().name + ": dropped " + std::to_string(dropped) +
                     " triangles with bad indices (and any incomplete one at the end)");
    if (s->indices.empty()) {
        Log::Warning("MeshCollider on " + gameObject().name + " has no valid triangles; it collides with nothing");
        return nullptr;
    }
    // Bullet keeps pointers into these two arrays instead of copying them, so they live in the
    // NativeShape beside the mesh and must not be resized from here on.
    s->mesh = std::make_unique<btTriangleIndexVertexArray>(static_cast<int>(s->indices.size() / 3), s->indices.data(),
                                                           static_cast<int>(3 * sizeof(int)), static_cast<int>(vcount),
                                                           s->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    s->shape = std::make_unique<btBvhTriangleMeshShape>(s->mesh.get(), true);
    s->concave = true;
    s->volume = BoundsVolume(vertices);
    return s;
}

}  // namespace bc
