/*
 * Builds small scenes, runs BuildDrawList over them and checks the resulting DrawList: which
 * objects are in it, in what order, and with which mesh, index count, features and normal matrix.
 * Each scene belongs to an Engine local to its test or block, and crates reach the list through
 * the active scene, not as arguments. Order is checked on list.opaque by comparing neighbours or
 * finding positions, and meshes and materials are recognised by pointer. The list depends on the
 * static quality level as well as the scene, so a test that changes that level puts it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/LitFeature.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/TerrainRenderer.h"

namespace bc {
namespace {

// A camera at the origin looking down +z, 60 degrees, 16:9.
Matrix4x4 ViewProjection() {
    // The view matrix is the inverse of the camera's own placement. It stands on the right of the
    // product, so a point goes to camera space first and is projected second. With the far plane
    // at 500, the crates placed as far out as z = 200 stay in view.
    const Matrix4x4 view = Matrix4x4::TRS(Vector3::zero(), Quaternion::identity(), Vector3::one()).Inverse();
    return Matrix4x4::Perspective(60, 16.0f / 9, 0.3f, 500) * view;
}

// The mesh and material are shared between crates, so a test can give several crates the same pair
// and compare pointers afterwards. The returned reference lets the caller change the object
// further, such as its layer or scale.
GameObject& Crate(Scene& s, Vector3 at, const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& mat) {
    GameObject& o = s.CreateObject("Crate");
    o.AddComponent<MeshFilter>().mesh = mesh;
    o.AddComponent<MeshRenderer>().SetMaterial(mat);
    o.transform().SetPosition(at);
    return o;
}

TEST(RenderDrawList, GroupsByMaterialAndRunsFrontToBackWithinOne) {
    Engine engine;
    Scene& s = engine.activeScene();
    auto box = Mesh::Box({1, 1, 1});
    auto wood = Material::Create(ShaderKind::Lit, {0.7f, 0.5f, 0.3f, 1});
    auto paint = Material::Create(ShaderKind::Lit, {0.8f, 0.1f, 0.1f, 1});
    // Depths are out of order and interleaved between the materials. Sorting by distance alone
    // would give wood 10, paint 30, wood 50, paint 70, wood 90, which is four material changes
    // instead of the one expected below.
    for (float z : {90.0f, 10.0f, 50.0f}) Crate(s, {0, 0, z}, box, wood);
    for (float z : {70.0f, 30.0f}) Crate(s, {2, 0, z}, box, paint);
    Crate(s, {0, 0, -20}, box, wood);  // behind the camera: culled

    DrawList list;
    BuildDrawList(ViewProjection(), Vector3::zero(), false, 0, list);
    ASSERT_EQ(list.opaque.size(), 5u);
    EXPECT_EQ(list.culled, 1);
    // Each material's draws sit together, nearest first.
    int materialChanges = 0;
    // Distance is compared only inside one material, because it may drop where the next group
    // starts, for example from wood at 90 to paint at 30.
    for (std::size_t i = 1; i < list.opaque.size(); ++i) {
        const DrawItem& a = list.opaque[i - 1];
        const DrawItem& b = list.opaque[i];
        if (a.material != b.material) ++materialChanges;
        else EXPECT_LE(a.distance, b.distance);
    }
    EXPECT_EQ(materialChanges, 1);
}

// Draws of two materials (or two meshes) made in the opposite order of
// their addresses: the frame's order follows which was made first, so it
// cannot change with where the heap happens to put them.
TEST(RenderDrawList, BatchOrderFollowsCreationNotAddress) {
    // Wraps an object living in an optional in a shared_ptr whose deleter does nothing. The slot
    // stays the owner; a normal deleter would try to free memory inside the array.
    auto unowned = [](auto& slot) {
        return std::shared_ptr<std::remove_reference_t<decltype(*slot)>>(&*slot, [](auto*) {});
    };
    {
        Engine engine;
        Scene& s = engine.activeScene();
        auto box = Mesh::Box({1, 1, 1});
        std::optional<Material> slots[2];
        slots[1].emplace(ShaderKind::Lit, Color{0.8f, 0.1f, 0.1f, 1});  // made first, higher address
        slots[0].emplace(ShaderKind::Lit, Color{0.1f, 0.1f, 0.8f, 1});
        const auto first = unowned(slots[1]), second = unowned(slots[0]);
        // The material made second gets the nearer crate, and that crate is also added first.
        // Address, distance and crate order would thus all put it in front, and only the order in
        // which the materials were made gives the expected result.
        Crate(s, {0, 0, 60}, box, second);
        Crate(s, {1, 0, 61}, box, first);
        DrawList list;
        BuildDrawList(ViewProjection(), Vector3::zero(), false, 0, list);
        ASSERT_EQ(list.opaque.size(), 2u);
        EXPECT_EQ(list.opaque[0].material, first.get());
        EXPECT_EQ(list.opaque[1].material, second.get());
    }
    {
        Engine engine;
        Scene& s = engine.activeScene();
        auto wood = Material::Create(ShaderKind::Lit, {0.7f, 0.5f, 0.3f, 1});
        std::optional<Mesh> slots[2];
        // The first box is built and moved into its slot before the second one is built, so it
        // comes first in creation. Both crates share one material here, which leaves the mesh to
        // decide the order.
        slots[1].emplace(std::move(*Mesh::Box({1, 1, 1})));  // made first, higher address
        slots[0].emplace(std::move(*Mesh::Box({1, 2, 1})));
        const auto first = unowned(slots[1]), second = unowned(slots[0]);
        Crate(s, {0, 0, 60}, second, wood);
        Crate(s, {1, 0, 61}, first, wood);
        DrawList list;
        BuildDrawList(ViewProjection(), Vector3::zero(), false, 0, list);
        ASSERT_EQ(list.opaque.size(), 2u);
        EXPECT_EQ(list.opaque[0].mesh, first.get());
        EXPECT_EQ(list.opaque[1].mesh, second.get());
    }
}

TEST(RenderDrawList, NormalMatrixKeepsNormalsPerpendicularUnderStretch) {
    Engine engine;
    Scene& s = engine.activeScene();
    auto mat = Material::Create(ShaderKind::Lit, Color::white());
    GameObject& o = Crate(s, {0, 0, 20}, Mesh::Box({1, 1, 1}), mat);
    o.transform().SetEulerAngles({0, 30, 0});
    o.transform().SetLocalScale({4, 1, 1});

    DrawList list;
    BuildDrawList(ViewProjection(), Vector3::zero(), false, 0, list);
    ASSERT_EQ(list.opaque.size(), 1u);
    const DrawItem& d = list.opaque[0];
    auto normalOf = [&](Vector3 n) {
        // Column c starts at m[3 * c], so the x of the result takes elements 0, 3 and 6.
        const float* m = d.normalMatrix;  // column-major
        return Vector3{m[0] * n.x + m[3] * n.y + m[6] * n.z, m[1] * n.x + m[4] * n.y + m[7] * n.z,
                       m[2] * n.x + m[5] * n.y + m[8] * n.z};
    };
    // A face normal must stay at right angles to the stretched face's edges.
    const Vector3 n = normalOf({1, 1, 0});
    // The normal (1, 1, 0) and edge (1, -1, 0) are perpendicular before the stretch. Scaling both
    // by 4 along x would give (4, 1) and (4, -1), whose dot product is 15. Dividing the normal's x
    // by 4 instead gives (0.25, 1) and 1 - 1 = 0, and the rotation keeps that angle.
    const Vector3 edge = d.model.MultiplyVector({1, -1, 0});
    EXPECT_NEAR(Vector3::Dot(n.Normalized(), edge.Normalized()), 0.0f, 1e-4f);
}

// A camera that leaves a layer out (the driver's own vehicle from inside it)
// draws nothing of it, its shadow included.
TEST(RenderDrawList, ALayerOutsideTheMaskIsNeitherDrawnNorCastsShadows) {
    Engine engine;
    Scene& s = engine.activeScene();
    auto mat = Material::Create(ShaderKind::Lit, Color::white());
    Crate(s, {0, 0, 10}, Mesh::Box({1, 1, 1}), mat);
    Crate(s, {0, 0, 20}, Mesh::Box({1, 1, 1}), mat).layer = 8;

    // Bit n of the mask stands for layer n. The rows are every layer, all but 8, only 8, and none.
    // The nearer crate covers the farther one from the eye, yet the first row expects 2: being
    // hidden does not remove a draw.
    const struct {
        std::uint32_t mask;
        std::size_t drawn;
    } cases[] = {{~0u, 2}, {~(1u << 8), 1}, {1u << 8, 1}, {0u, 0}};
    for (const auto& c : cases) {
        DrawList list;
        BuildDrawList(ViewProjection(), Vector3::zero(), true, 100, list, c.mask);
        EXPECT_EQ(list.opaque.size(), c.drawn) << std::hex << c.mask;
        EXPECT_EQ(list.shadowCasters.size(), c.drawn) << std::hex << c.mask;
    }
}

TEST(RenderDrawList, FeaturesFollowMaterialAndMesh) {
    Engine engine;
    Scene& s = engine.activeScene();
    auto tinted = Mesh::Box({1, 1, 1});
    // One colour per vertex. They are all white, so the feature must follow from the colours being
    // present, not from their values.
    tinted->colors.assign(tinted->vertices.size(), Color::white());
    auto shiny = Material::Create(ShaderKind::Lit, Color::white());
    shiny->SetFloat("_Glossiness", 0.5f);
    auto flat = Material::Create(ShaderKind::Unlit, Color::white());
    Crate(s, {0, 0, 10}, tinted, shiny);
    Crate(s, {0, 0, 20}, Mesh::Box({1, 1, 1}), flat);

    DrawList list;
    BuildDrawList(ViewProjection(), Vector3::zero(), false, 0, list);
    ASSERT_EQ(list.opaque.size(), 2u);
    unsigned seen = 0;
    for (const DrawItem& d : list.opaque) {
        if (d.material == shiny.get()) {
            EXPECT_EQ(d.features, LitFeature::kGloss | LitFeature::kVertexColor);
        } else {
            EXPECT_EQ(d.material, flat.get());
            EXPECT_EQ(d.features, LitFeature::kUnlit);
        }
        seen |= d.features;
    }
    EXPECT_EQ(seen & LitFeature::kTextured, 0u);
}

TEST(RenderDrawList, TerrainSkirtsOnlyWhereSeamsCanOpen) {
    Engine engine;
    GameObject& ground = engine.activeScene().CreateObject("Terrain");
    auto& terrain = ground.AddComponent<TerrainRenderer>();
    terrain.lodDistance = 1e6f;  // one detail everywhere: no seams inside
    TerrainData data;
    data.width = data.depth = 129;  // 4 x 4 chunks of 32 cells
    data.heights.assign(129 * 129, 0.0f);
    ASSERT_TRUE(terrain.SetTerrain(data));
    ASSERT_EQ(terrain.chunksAcross(), 4);

    // High above the middle, looking straight down at all of it.
    const Vector3 eye{64, 400, 64};
    // Pitched 90 degrees, the camera's forward points down. From 400 up, a 60 degree view reaches
    // about 231 to each side, well past the 64 to the terrain's edge, so none of the 16 chunks is
    // culled.
    const Matrix4x4 view = Matrix4x4::TRS(eye, Quaternion::Euler(90, 0, 0), Vector3::one()).Inverse();
    DrawList list;
    BuildDrawList(Matrix4x4::Perspective(60, 1, 1, 1000) * view, eye, false, 0, list);
    ASSERT_EQ(list.opaque.size(), 16u);
    int surfaceOnly = 0;
    for (const DrawItem& d : list.opaque) {
        for (const TerrainRenderer::Chunk& c : terrain.chunks())
            for (std::size_t l = 0; l < 3; ++l) {  // whichever detail the quality level picks
                // A draw does not name its chunk, so the chunk and detail are found by the mesh
                // pointer. A count equal to the surface indices means the skirt was left out.
                if (c.lods[l].get() != d.mesh) continue;
                if (d.count == c.surfaceIndices[l]) ++surfaceOnly;
                else EXPECT_EQ(d.count, c.lods[l]->triangles.size());  // the world's edge keeps its skirt
            }
    }
    EXPECT_EQ(surfaceOnly, 4);  // the inner 2 x 2
}

TEST(RenderDrawList, FarCopiesDrawTheirStandInsSoonerAtLowerQuality) {
    Engine engine;
    Scene& s = engine.activeScene();
    auto full = Mesh::Sphere(1, 24);
    auto near = Mesh::Sphere(1, 12), far = Mesh::Sphere(1, 6);
    full->lods = {{50, near}, {120, far}};
    auto mat = Material::Create(ShaderKind::Lit, Color::white());
    for (float z : {20.0f, 30.0f, 80.0f, 200.0f}) Crate(s, {0, 0, z}, full, mat);

    // At each quality level, the mesh each crate is drawn with, nearest first.
    auto drawn = [&](int quality) {
        QualitySettings::SetQualityLevel(quality);
        DrawList list;
        BuildDrawList(ViewProjection(), Vector3::zero(), false, 0, list);
        std::vector<std::pair<float, const Mesh*>> out;
        for (const DrawItem& d : list.opaque) {
            EXPECT_EQ(d.count, d.mesh->triangles.size());
            out.push_back({d.distance, d.mesh});
        }
        // The list's own order may group by mesh, so it is sorted by distance to line up with the
        // crates' depths.
        std::sort(out.begin(), out.end());
        std::vector<const Mesh*> meshes;
        for (const auto& [distance, mesh] : out) meshes.push_back(mesh);
        return meshes;
    };
    const int before = QualitySettings::GetQualityLevel();
    ASSERT_EQ(QualitySettings::Level(3).lodDistanceScale, 1.0f);
    EXPECT_EQ(drawn(3), (std::vector<const Mesh*>{full.get(), full.get(), near.get(), far.get()}));
    // The lowest level halves the distances.
    ASSERT_EQ(QualitySettings::Level(0).lodDistanceScale, 0.5f);
    EXPECT_EQ(drawn(0), (std::vector<const Mesh*>{full.get(), near.get(), far.get(), far.get()}));
    QualitySettings::SetQualityLevel(before);
}

TEST(RenderDrawList, NearObjectsGoBeforeTheGroundAndFarOnesAfter) {
    Engine engine;
    Scene& s = engine.activeScene();
    GameObject& ground = s.CreateObject("Terrain");
    ground.transform().SetPosition({-128, -2, 0});
    auto& terrain = ground.AddComponent<TerrainRenderer>();
    TerrainData data;
    data.width = data.depth = 65;
    // 64 cells of 4 make the ground 256 long, so it runs on well beyond the far box at 150, which
    // must still be drawn after all of it.
    data.cellSize = 4;
    data.heights.assign(65 * 65, 0.0f);
    ASSERT_TRUE(terrain.SetTerrain(data));
    auto mat = Material::Create(ShaderKind::Lit, Color::white());
    const Mesh* nearBox = Crate(s, {0, 0, 8}, Mesh::Box({1, 1, 1}), mat).GetComponent<MeshFilter>()->mesh.get();
    const Mesh* farBox = Crate(s, {0, 0, 150}, Mesh::Box({1, 1, 1}), mat).GetComponent<MeshFilter>()->mesh.get();

    DrawList list;
    BuildDrawList(ViewProjection(), Vector3::zero(), false, 0, list);
    // The starting values make a missing box fail: nearAt begins past the end and farAt at the
    // front, so neither could pass the comparisons below without being found.
    std::size_t nearAt = list.opaque.size(), farAt = 0, firstGround = list.opaque.size(), lastGround = 0, grounds = 0;
    for (std::size_t i = 0; i < list.opaque.size(); ++i) {
        const DrawItem& d = list.opaque[i];
        if (d.mesh == nearBox) nearAt = i;
        else if (d.mesh == farBox) farAt = i;
        else if (d.ground) firstGround = std::min(firstGround, i), lastGround = i, ++grounds;
    }
    // With fewer than two ground draws the order loop below would compare nothing. That loop
    // compares whole 8 m steps, so draws at 9 and 15 share step 1 and may come in either order.
    ASSERT_GT(grounds, 1u);
    EXPECT_LT(nearAt, firstGround);
    EXPECT_GT(farAt, lastGround);
    // The ground itself still runs front to back (in 8 m steps).
    for (std::size_t i = firstGround + 1; i <= lastGround; ++i)
        EXPECT_LE(int(list.opaque[i - 1].distance / 8), int(list.opaque[i].distance / 8)) << i;
}

}  // namespace
}  // namespace bc
