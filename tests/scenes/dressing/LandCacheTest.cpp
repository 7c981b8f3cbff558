// A course's land read from the cache is the land the generator makes, to
// the bit; an entry that does not fit is made again; and a run that nobody
// sees builds the same ground to drive on without painting or meshing it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/CacheFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/TerrainRenderer.h"
#include "scenes/dressing/CourseGroundPaint.h"
#include "scenes/dressing/CourseGroundShape.h"
#include "scenes/dressing/CourseTerrain.h"
#include "scenes/dressing/LandCache.h"

namespace bc::scenes {
namespace {
namespace fs = std::filesystem;

// Shared by the tests here. Code that changes the route must work on a copy.
const std::vector<Vector3> kRoute{{0, 1, 0}, {23.5f, 2.5f, 100}, {29.2f, 2.5f, 200}, {12.8f, 2.5f, 300}};

// The size check comes first so that memcmp stays within both arrays. Comparing bits is stricter
// than comparing values: 0 and -0 count as different.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

void ExpectSameLand(const CourseGroundShape& a, const CourseGroundShape& b) {
    EXPECT_EQ(a.field.width, b.field.width);
    EXPECT_EQ(a.field.depth, b.field.depth);
    EXPECT_EQ(std::memcmp(&a.field.cellSize, &b.field.cellSize, sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&a.origin, &b.origin, sizeof(Vector3)), 0);
    EXPECT_TRUE(SameBits(a.field.heights, b.field.heights));
    EXPECT_TRUE(SameBits(a.routeDistance, b.routeDistance));
}

class LandCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // The process id keeps test processes that run side by side out of each other's entries.
        // The removal after it clears what an earlier process with the same id may have left.
        folder = fs::path(::testing::TempDir()) / ("bc-land-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        CacheFolder::SetOverride(folder);
    }
    void TearDown() override {
        // The override goes before the folder does, so the cache is not left pointing at a deleted
        // place.
        CacheFolder::SetOverride({});
        fs::remove_all(folder);
    }
    fs::path folder;
    // Built with the fixture, so it exists before SetUp redirects the cache and is destroyed after
    // TearDown.
    Engine engine;
};

class LandCacheEveryEnvironment : public LandCacheTest, public ::testing::WithParamInterface<int> {};

TEST_P(LandCacheEveryEnvironment, CachedLandAndPaintEqualFreshlyMadeOnesBitForBit) {
    const EnvironmentLook look = BuiltInEnvironment(GetParam());
    const RouteLine line(kRoute);
    // Made directly by the generator. The same route, look and seed must go into the key below, or
    // the entry would be filed under another course.
    const CourseGroundShape fresh = ShapeCourseGround(line, look, 5);
    const std::uint64_t key = LandCache::ShapeKey(kRoute, look, 5);
    LandCache::StoreShape(key, fresh);
    const auto cached = LandCache::LoadShape(key);
    // Stops here when nothing could be loaded, since the next line dereferences the result.
    ASSERT_TRUE(cached);
    ExpectSameLand(*cached, fresh);

    const auto paint = PaintCourseGround(fresh, line, look, 5);
    // Built on the shape's key, so a change to the land also changes the key of the paint laid
    // over it.
    const std::uint64_t paintKey = LandCache::PaintKey(key, look);
    LandCache::StorePaint(paintKey, *paint);
    const auto cachedPaint = LandCache::LoadPaint(paintKey);
    ASSERT_TRUE(cachedPaint);
    EXPECT_EQ(cachedPaint->width, paint->width);
    EXPECT_EQ(cachedPaint->height, paint->height);
    EXPECT_TRUE(cachedPaint->pixels == paint->pixels);
    // The wrap mode is not part of the pixels, so it has to survive the round trip separately.
    EXPECT_EQ(cachedPaint->wrapMode, paint->wrapMode);
}

// Range leaves out its end, so the indices run from 0 to kEnvironmentCount - 1.
INSTANTIATE_TEST_SUITE_P(Environments, LandCacheEveryEnvironment, ::testing::Range(0, kEnvironmentCount));

// Any input the land is made from changes the key, so a changed course never
// drives on a stale entry.
struct Change {
    const char* name;
    // Edits the test's own copies in place. It receives all three inputs so that a row can change
    // whichever it needs.
    std::function<void(std::vector<Vector3>&, EnvironmentLook&, std::uint64_t&)> apply;
    bool land;  // changes the shape's key (else only the paint's)
};

class LandCacheKeys : public ::testing::TestWithParam<Change> {};

TEST_P(LandCacheKeys, FollowWhatTheLandIsMadeFrom) {
    std::vector<Vector3> route = kRoute;
    EnvironmentLook look = BuiltInEnvironment(0);
    std::uint64_t seed = 5;
    // Both keys are taken before the change. The second pair comes from the same variables after
    // it, so the row's edit is the only difference.
    const std::uint64_t shape = LandCache::ShapeKey(route, look, seed), paint = LandCache::PaintKey(shape, look);
    GetParam().apply(route, look, seed);
    const std::uint64_t shape2 = LandCache::ShapeKey(route, look, seed), paint2 = LandCache::PaintKey(shape2, look);
    // Works both ways: a colour change must keep the shape's key, so the stored land can be used
    // again, while the paint's key has to change in every row.
    EXPECT_EQ(shape != shape2, GetParam().land);
    EXPECT_NE(paint, paint2);
}

// The changes are small on purpose. RoutePoint moves x from 29.2 to 29.201, which would be lost if
// the key were made from rounded values.
INSTANTIATE_TEST_SUITE_P(
    Cases, LandCacheKeys,
    ::testing::Values(Change{"Seed", [](auto&, auto&, auto& s) { s = 6; }, true},
                      Change{"RoutePoint", [](auto& r, auto&, auto&) { r[2].x += 0.001f; }, true},
                      Change{"ExtraCheckpoint",
                             [](auto& r, auto&, auto&) {
                                 // Lengthens the route past its last point at z = 300 and leaves
                                 // the existing points alone.
                                 r.push_back({0, 0, 400});
                             },
                             true},
                      Change{"Hills", [](auto&, auto& l, auto&) { l.heightAmplitude += 1; }, true},
                      Change{"Roughness", [](auto&, auto& l, auto&) { l.roughness += 0.1f; }, true},
                      Change{"Rim", [](auto&, auto& l, auto&) { l.rimHeight += 1; }, true},
                      Change{"Ledges", [](auto&, auto& l, auto&) { l.terraceMetres = 4; }, true},
                      Change{"LowColour", [](auto&, auto& l, auto&) { l.terrainLow.g += 0.01f; }, false},
                      Change{"TrackColour", [](auto&, auto& l, auto&) { l.terrainRoute.r += 0.01f; }, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LandCacheTest, ADamagedEntryIsMadeAgainAndReplaced) {
    const EnvironmentLook look = BuiltInEnvironment(2);
    const std::uint64_t seed = 90211;  // a course no other test builds in this run
    const std::uint64_t key = LandCache::ShapeKey(kRoute, look, seed);
    // SetUp removed the folder and a file stream does not create one. Without this the write would
    // fail quietly and the test would meet a missing entry instead of a damaged one.
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // terrain is built.
    std::ofstream(folder / LandCache::ShapeEntryName(key), std::ios::binary) << "half an entry";
    GameObject& level = engine.activeScene().CreateObject("Level");
    GameObject& terrain = BuildCourseTerrain(engine.activeScene(), level, kRoute, look, seed);
    const CourseGroundShape fresh = ShapeCourseGround(RouteLine(kRoute), look, seed);
    // Shows that the ground driven on came from the generator and not from the damaged bytes.
    EXPECT_TRUE(SameBits(terrain.GetComponent<TerrainCollider>()->heightField.heights, fresh.field.heights));
    // The damaged text sat under this same key, so a good load means the builder wrote a whole
    // entry over it.
    const auto replaced = LandCache::LoadShape(key);
    ASSERT_TRUE(replaced);
    ExpectSameLand(*replaced, fresh);
}

TEST_F(LandCacheTest, UnseenRunsDriveOnTheSameGroundButPaintAndMeshNothing) {
    const EnvironmentLook look = BuiltInEnvironment(1);
    GameObject& unseenLevel = engine.activeScene().CreateObject("Unseen");
    // No ShownScope is alive yet, so this build counts as unseen. It goes first, while the folder
    // holds no paint from a seen build of the same course.
    GameObject& unseen = BuildCourseTerrain(engine.activeScene(), unseenLevel, kRoute, look, 90212);
    const TerrainRenderer* unseenDrawing = unseen.GetComponent<TerrainRenderer>();
    ASSERT_NE(unseenDrawing, nullptr);
    EXPECT_TRUE(unseenDrawing->chunks().empty());
    // Having no material at all and having one without a texture both count as unpainted.
    EXPECT_FALSE(unseenDrawing->material && unseenDrawing->material->GetTexture("_MainTex"));
    const std::uint64_t paintKey = LandCache::PaintKey(LandCache::ShapeKey(kRoute, look, 90212), look);
    EXPECT_FALSE(fs::exists(folder / LandCache::PaintEntryName(paintKey)));

    // Lives to the end of the test, so the second build is a seen one.
    const Presentation::ShownScope shown;
    GameObject& seenLevel = engine.activeScene().CreateObject("Seen");
    GameObject& seen = BuildCourseTerrain(engine.activeScene(), seenLevel, kRoute, look, 90212);
    const TerrainRenderer* drawing = seen.GetComponent<TerrainRenderer>();
    EXPECT_FALSE(drawing->chunks().empty());
    EXPECT_TRUE(drawing->material->GetTexture("_MainTex"));
    // Route, look and seed are the same, so the heights must match to the bit whether the second
    // build makes the land or reads it from the cache.
    EXPECT_TRUE(SameBits(seen.GetComponent<TerrainCollider>()->heightField.heights,
                         unseen.GetComponent<TerrainCollider>()->heightField.heights));
    EXPECT_EQ(seen.transform().position(), unseen.transform().position());
}

}  // namespace
}  // namespace bc::scenes
