// The edge of every course's land, in the gameplay scene as it is played:
// the wall stands all round the terrain on solid colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/GameplayController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/AllScenes.h"
#include "scenes/dressing/CourseBoundary.h"

namespace bc::scenes {
namespace {

bool PartOfTheWall(const Collider& c) {
    const GameObject* segment = c.gameObject().parent();
    return !c.isTrigger && segment && segment->name == "DressingBoundary";
}

// Walks the wall's line round the land, a few metres at a time: wherever a
// vehicle could reach the edge, at the height it would drive there, the
// wall's collider is in the way.
TEST(CourseBoundaryTest, EveryCourseIsWalledAllRound) {
    Log::SetEcho(false);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    RegisterAll();
    for (int level = 0; level < 12; ++level) {
        Engine engine;
        PlayerPrefs::SetInt("SelectedLevel", level);
        ASSERT_TRUE(engine.LoadScene("Gameplay"));
        engine.Frame(1.0f / 60.0f);
        GameplayController& gp = *engine.FindObjectOfType<GameplayController>();
        Transform* terrainObject = gp.levels[std::size_t(level)].LevelObject->transform().Find("Terrain");
        ASSERT_NE(terrainObject, nullptr) << level;
        const HeightField& field = terrainObject->gameObject().GetComponent<TerrainCollider>()->heightField;
        const Vector3 origin = terrainObject->position();
        const float w = float(field.width - 1) * field.cellSize, d = float(field.depth - 1) * field.cellSize;
        const float in = CourseBoundaryShape::kInsetMetres;
        const Vector2 corners[4] = {{in, in}, {w - in, in}, {w - in, d - in}, {in, d - in}};
        int gaps = 0, probes = 0;
        std::vector<Collider*> touching;
        for (int e = 0; e < 4; ++e) {
            const Vector2 a = corners[e], b = corners[(e + 1) % 4];
            const float length = Vector2::Distance(a, b);
            for (float s = 0; s <= length; s += 4, ++probes) {
                const Vector2 p = a + (b - a) * (s / length);
                const float ground = origin.y + field.SampleHeight(p.x, p.y);
                for (float above : {0.5f, 2.0f}) {
                    touching.clear();
                    Physics::OverlapSphere({origin.x + p.x, ground + above, origin.z + p.y}, 0.3f, touching);
                    bool wall = false;
                    for (const Collider* c : touching) wall = wall || PartOfTheWall(*c);
                    if (!wall) ++gaps;
                }
            }
        }
        EXPECT_GT(probes, 100) << level;
        EXPECT_EQ(gaps, 0) << "level " << level + 1 << ": places along the edge with no wall";
        // The wall is there to be seen: boulders drawn on every segment.
        Transform* boundary = terrainObject->Find("DressingBoundary");
        ASSERT_NE(boundary, nullptr) << level;
        for (const auto& segment : boundary->gameObject().children()) {
            Transform* rocks = segment->transform().Find("DressingBoulders");
            ASSERT_NE(rocks, nullptr) << segment->name;
            const MeshFilter* mesh = rocks->gameObject().GetComponent<MeshFilter>();
            ASSERT_TRUE(mesh && mesh->mesh) << segment->name;
            EXPECT_GT(mesh->mesh->vertices.size(), 100u) << segment->name;
            EXPECT_NE(rocks->gameObject().GetComponent<MeshRenderer>(), nullptr) << segment->name;
        }
    }
    PlayerPrefs::Bind(nullptr);
}

}  // namespace
}  // namespace bc::scenes
