/*
 * Checks the geometry of the vehicle body meshes: bevelled boxes, tapered blocks and wheel arches.
 * A shared helper walks a mesh's triangles and compares their winding and normals with a point the
 * caller gives as inside, and the tests then compare the bounds with the requested size. The arch
 * does not go through the helper; its vertices are measured against its inner and outer radius
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "scenes/VehicleShapes.h"

namespace bc {
namespace {

// Every triangle faces away from the shape's inside (the engine's winding,
// the same as its box) and its normals agree with it: a wrong face would be
// culled and show the body hollow.
void ExpectClosedOutwardFacing(const Mesh& m, Vector3 inside, const std::string& what) {
    // An empty mesh would skip the loop and pass. The two size checks after it keep the loop's
    // index and normal lookups in range.
    ASSERT_FALSE(m.triangles.empty()) << what;
    ASSERT_EQ(m.triangles.size() % 3, 0u) << what;
    ASSERT_EQ(m.normals.size(), m.vertices.size()) << what;
    for (std::size_t t = 0; t < m.triangles.size(); t += 3) {
        const Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]],
                      c = m.vertices[m.triangles[t + 2]];
        // The cross product points to the side the winding faces and is zero for a triangle
        // without area, so collapsed triangles fail too.
        const Vector3 facing = Vector3::Cross(b - a, c - a);
        // From the inside point to the triangle's centre. This tells outward only for a convex
        // shape with that point within it.
        const Vector3 out = (a + b + c) * (1.0f / 3) - inside;
        EXPECT_GT(Vector3::Dot(facing, out), 0) << what << " triangle " << t / 3;
        EXPECT_GT(Vector3::Dot(m.normals[m.triangles[t]], facing), 0) << what << " triangle " << t / 3;
    }
}

TEST(VehicleShapesTest, BevelledBoxesAndTaperedBlocksFaceOutAndKeepTheirSize) {
    const std::shared_ptr<Mesh> bevel = scenes::BevelBox({1.6f, 0.5f, 4}, 0.06f);
    ExpectClosedOutwardFacing(*bevel, {}, "bevel");
    // 12 + 24 + 8 makes 44 triangles, or 132 indices.
    EXPECT_EQ(bevel->triangles.size(), (6 * 2 + 12 * 2 + 8) * 3u) << "6 faces, 12 edges, 8 corners";
    EXPECT_NEAR(bevel->bounds().extents.x * 2, 1.6f, 1e-4f);
    EXPECT_NEAR(bevel->bounds().extents.z * 2, 4, 1e-4f);

    // A bevel too large for the box is held inside it.
    ExpectClosedOutwardFacing(*scenes::BevelBox({0.1f, 0.1f, 0.1f}, 1), {}, "thin bevel");

    const std::shared_ptr<Mesh> cab = scenes::TaperedBlock({1.7f, 0.45f, 1.6f}, 1.4f, 1.1f, -0.15f);
    ExpectClosedOutwardFacing(*cab, {0, 0, -0.05f}, "tapered");
    EXPECT_NEAR(cab->bounds().extents.y * 2, 0.45f, 1e-4f);
    EXPECT_NEAR(cab->bounds().extents.x * 2, 1.7f, 1e-4f);
}

TEST(VehicleShapesTest, AWheelArchSpansTheUpperHalfAroundTheWheel) {
    const std::shared_ptr<Mesh> arch = scenes::WheelArch(0.45f, 0.06f, 0.2f, 12);
    const Bounds& b = arch->bounds();
    EXPECT_NEAR(b.min().y, 0, 1e-4f) << "stands on the axle line";
    // The outer radius is 0.45 + 0.06 = 0.51, which gives this height and, doubled, the 1.02
    // length below.
    EXPECT_NEAR(b.max().y, 0.51f, 1e-3f);
    EXPECT_NEAR(b.extents.z * 2, 1.02f, 1e-3f) << "from the front of the wheel to its back";
    EXPECT_NEAR(b.extents.x * 2, 0.2f, 1e-4f);
    for (const Vector3& v : arch->vertices) {
        // The axle runs along x, so the distance from it uses y and z alone.
        const float r = std::sqrt(v.y * v.y + v.z * v.z);
        EXPECT_GE(r, 0.45f - 1e-4f);
        EXPECT_LE(r, 0.51f + 1e-4f);
    }
}

}  // namespace
}  // namespace bc
