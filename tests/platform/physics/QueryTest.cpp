/*
 * Checks spatial queries in small scenes whose answers can be worked out by hand. Most tests place
 * objects inside a BuildScope, ask Physics for hits and compare them with distances taken from the
 * positions and half sizes; the height field test samples plain numbers without a scene. The
 * terrain test joins the two, using SampleHeight to predict where a ray hits and where a dropped
 * ball rests. The last test builds its own Engine and runs one frame before casting its rays.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/TerrainCollider.h"

namespace bc::test {
namespace {

class PhysicsQuery : public PhysicsTest {
protected:
    // Leaves the collider at its default size, and the tests rely on that reaching 0.5 from the
    // centre on each axis. The tag doubles as the object's name.
    BoxCollider& Box(const char* tag, Vector3 at, bool trigger = false) {
        Scene::BuildScope scope(scene());
        GameObject& o = scene().CreateObject(tag);
        o.SetTag(tag);
        o.transform().SetPosition(at);
        BoxCollider& b = o.AddComponent<BoxCollider>();
        b.isTrigger = trigger;
        return b;
    }
};

TEST_F(PhysicsQuery, RaycastFindsTheClosestMatchingTag) {
    // The fence is the nearest object on the ray, so a search without triggers has to pass through
    // it to reach the rock.
    BoxCollider& fence = Box("Trigger", {0, 0, 2}, true);
    BoxCollider& rock = Box("Rock", {0, 0, 5});
    BoxCollider& cone = Box("Cone", {0, 0, 10});
    Rigidbody& ball = Ball({0, 0, 15});
    ball.useGravity = false;
    ball.gameObject().SetTag("Ball");
    struct Case {
        const char* tag;
        bool triggers;
        Collider* expected;
        float distance;
    };
    // Distances run to the near surface: the cone at 10 is hit at 9.5, and the ball of radius 0.5
    // at 15 is hit at 14.5. The cone and ball cases also show that nearer objects with another tag
    // do not block the ray.
    const Case cases[] = {{"", false, &rock, 4.5f},
                          {"Cone", false, &cone, 9.5f},
                          {"", true, &fence, 1.5f},
                          {"Ball", false, ball.gameObject().GetComponent<Collider>(), 14.5f},
                          {"Missing", false, nullptr, 0}};
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, hit, c.tag, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr) << c.tag;
        if (!found) continue;
        EXPECT_EQ(hit.collider, c.expected) << c.tag;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.tag;
        // The ray travels along +z, so the face it meets looks back along -z.
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f) << c.tag;
    }
    RaycastHit hit;
    // The fence at 1.5 is within this range, so the miss also depends on triggers being left out
    // by default.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, hit));  // too short for the rock
}

TEST_F(PhysicsQuery, OverlapSphereListsWhatItTouches) {
    BoxCollider& near1 = Box("Cone", {1, 0, 0});
    // This box spans x from -2 to -1, so a sphere of radius 1.2 touches it although its centre
    // lies outside. The box at 6 starts at 5.5 and stays clear.
    BoxCollider& near2 = Box("Rock", {-1.5f, 0, 0});
    Box("Cone", {6, 0, 0});
    std::vector<Collider*> found;
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.2f, found), 2u);
    EXPECT_NE(std::find(found.begin(), found.end(), &near1), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), &near2), found.end());
    // Emptied so that front() below can only come from the filtered query.
    found.clear();
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.2f, found, "Cone"), 1u);
    EXPECT_EQ(found.front(), &near1);
}

TEST(HeightFieldTest, SamplesBilinearlyAndClampsAtTheEdges) {
    // Three samples along x and two along z, 2 apart, stored row by row: 0, 2, 4 at z = 0 and 10,
    // 12, 14 at z = 2.
    HeightField hf{3, 2, 2.0f, {0, 2, 4, 10, 12, 14}};
    EXPECT_FLOAT_EQ(hf.SampleHeight(0, 0), 0);
    EXPECT_FLOAT_EQ(hf.SampleHeight(1, 0), 1);
    // x = 3 lies halfway between the samples 2 and 4, giving 3, and z = 1 is halfway to a row that
    // is 10 higher, adding 5.
    EXPECT_FLOAT_EQ(hf.SampleHeight(3, 1), 3 + 5);
    EXPECT_FLOAT_EQ(hf.SampleHeight(4, 2), 14);
    // Clamped to x = 0 and z = 2, the first sample of the second row.
    EXPECT_FLOAT_EQ(hf.SampleHeight(-5, 99), 10);
    // A 3 by 3 field needs nine heights; with two it is invalid and samples as 0.
    HeightField broken{3, 3, 1.0f, {1, 2}};
    EXPECT_FALSE(broken.valid());
    EXPECT_FLOAT_EQ(broken.SampleHeight(1, 1), 0);
}

TEST_F(PhysicsQuery, TerrainCarriesBodiesAtItsSampledHeight) {
    HeightField hf;
    hf.width = 33;
    hf.depth = 17;
    hf.cellSize = 2.0f;
    for (int z = 0; z < hf.depth; ++z)
        for (int x = 0; x < hf.width; ++x) hf.heights.push_back(3.0f + 0.1f * x + 0.05f * z);  // a gentle tilt
    {
        Scene::BuildScope scope(scene());
        GameObject& t = scene().CreateObject("Terrain");
        t.transform().SetPosition({-10, 1, 5});
        t.AddComponent<TerrainCollider>().heightField = hf;
    }
    const Vector3 probe{12, 0, 17};
    // Sampling is local to the terrain's origin at (-10, 1, 5), so the probe becomes (22, 12),
    // which is sample 11 across and 6 along. Its height is 3 + 1.1 + 0.3 = 4.4, and the origin's y
    // lifts that to 5.4.
    const float ground = 1 + hf.SampleHeight(probe.x + 10, probe.z - 5);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(probe + Vector3{0, 50, 0}, Vector3::down(), 100, hit));
    EXPECT_NEAR(hit.point.y, ground, 1e-3f);
    Rigidbody& ball = Ball(probe + Vector3{0, ground + 1, 0}, 0.5f);
    ball.SetFreezeRotation(true);  // sits where it lands instead of rolling down the tilt
    Run(1.0f);
    EXPECT_NEAR(ball.transform().position().y, ground + 0.5f, 0.1f);
}

}  // namespace
}  // namespace bc::test

namespace bc {
namespace {

// A ground slab kilometres wide is how a level's flat ground is made; rays
// (and the wheels' rays) must still find its top face.
TEST(PhysicsQueryLargeShapes, RaysHitAHugeGroundSlab) {
    Engine engine;
    Scene& scene = engine.activeScene();
    {
        Scene::BuildScope build(scene);
        GameObject& ground = scene.CreateObject("Ground");
        // Half the slab's height below zero, which puts its top face at y = 0.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {4000, 1, 4000};
    }
    engine.Frame(0.02f);
    for (float x : {0.0f, 13.7f, -800.0f}) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({x, 1.5f, 2.0f}, {0, -1, 0}, 3.0f, hit)) << x;
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace bc
