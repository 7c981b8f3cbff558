#include <gtest/gtest.h>

#include <set>

#include "platform/render/MeshSimplify.h"

namespace bc {
namespace {

// Two spheres side by side, one red and one green, in one mesh: the way a
// prop is assembled from parts.
std::shared_ptr<Mesh> TwoColouredSpheres() {
    auto out = std::make_shared<Mesh>();
    const Color colours[2] = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    for (int s = 0; s < 2; ++s) {
        const auto part = Mesh::Sphere(1, 16);
        const auto base = std::uint32_t(out->vertices.size());
        for (std::size_t i = 0; i < part->vertices.size(); ++i) {
            out->vertices.push_back(part->vertices[i] + Vector3{float(s) * 1.5f, 0, 0});
            out->normals.push_back(part->normals[i]);
            out->colors.push_back(colours[s]);
        }
        for (std::uint32_t t : part->triangles) out->triangles.push_back(base + t);
    }
    out->MarkChanged();
    return out;
}

TEST(RenderMeshSimplify, CoarserCopyKeepsShapeColoursAndValidIndices) {
    const auto full = TwoColouredSpheres();
    const auto coarse = ClusterSimplify(*full, 0.5f);
    ASSERT_TRUE(coarse);
    EXPECT_LT(coarse->triangles.size(), full->triangles.size() / 2);
    EXPECT_GT(coarse->triangles.size(), 30u);  // still two round-ish bodies, not a few slivers
    ASSERT_EQ(coarse->colors.size(), coarse->vertices.size());
    ASSERT_EQ(coarse->normals.size(), coarse->vertices.size());
    for (std::uint32_t i : coarse->triangles) ASSERT_LT(i, coarse->vertices.size());
    for (std::size_t t = 0; t < coarse->triangles.size(); t += 3) {
        const std::uint32_t a = coarse->triangles[t], b = coarse->triangles[t + 1], c = coarse->triangles[t + 2];
        EXPECT_TRUE(a != b && b != c && a != c);
        // Where the spheres overlap their vertices share cells, yet no
        // triangle mixes the two colours.
        EXPECT_EQ(coarse->colors[a].r, coarse->colors[b].r);
        EXPECT_EQ(coarse->colors[a].r, coarse->colors[c].r);
    }
    // Merged vertices sit inside the original's bounds, close to its size.
    const Bounds& before = full->bounds();
    const Bounds& after = coarse->bounds();
    auto within = [](float inner, float outer) { return inner >= outer * 0.7f && inner <= outer + 1e-4f; };
    EXPECT_TRUE(within(after.extents.x, before.extents.x));
    EXPECT_TRUE(within(after.extents.y, before.extents.y));
    EXPECT_TRUE(within(after.extents.z, before.extents.z));
    EXPECT_LT(Vector3::Distance(after.center, before.center), 0.2f);
    for (const Vector3& n : coarse->normals) EXPECT_NEAR(n.Magnitude(), 1.0f, 1e-3f);
}

TEST(RenderMeshSimplify, SubMeshesKeepTheirOwnRangesAndTinyCellsChangeNothing) {
    auto full = TwoColouredSpheres();
    const auto half = std::uint32_t(full->triangles.size() / 2);
    full->subMeshes = {{0, half}, {half, half}};
    const auto coarse = ClusterSimplify(*full, 0.6f);
    ASSERT_TRUE(coarse);
    ASSERT_EQ(coarse->subMeshes.size(), 2u);
    EXPECT_EQ(coarse->subMeshes[0].start, 0u);
    EXPECT_EQ(coarse->subMeshes[0].start + coarse->subMeshes[0].count, coarse->subMeshes[1].start);
    EXPECT_EQ(coarse->subMeshes[1].start + coarse->subMeshes[1].count, coarse->triangles.size());
    // Each range still draws only its own sphere's colour.
    std::set<float> reds[2];
    for (int s = 0; s < 2; ++s)
        for (std::uint32_t i = 0; i < coarse->subMeshes[std::size_t(s)].count; ++i)
            reds[s].insert(coarse->colors[coarse->triangles[coarse->subMeshes[std::size_t(s)].start + i]].r);
    EXPECT_EQ(reds[0], std::set<float>{1.0f});
    EXPECT_EQ(reds[1], std::set<float>{0.0f});

    // Cells far finer than the mesh merge nothing (each corner of a box is
    // three vertices facing three ways); cells of no size are refused.
    const auto box = Mesh::Box({1, 1, 1});
    EXPECT_FALSE(ClusterSimplify(*box, 1e-4f));
    EXPECT_FALSE(ClusterSimplify(*box, 0));
}

}  // namespace
}  // namespace bc
