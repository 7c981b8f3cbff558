#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Engine.h"

namespace bc {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, ParentingKeepsWorldPoseOrLocalPose) {
    Engine engine;
    Scene& s = engine.activeScene();
    Transform& parent = s.CreateObject("P").transform();
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Quaternion::Euler(0, 90, 0));
    Transform& a = s.CreateObject("A").transform();
    a.SetPosition({10, 0, 5});
    a.SetParent(&parent, true);
    ExpectNear(a.position(), {10, 0, 5});
    ExpectNear(a.localPosition(), {-5, 0, 0});

    Transform& b = s.CreateObject("B").transform();
    b.SetLocalPosition({0, 0, 1});
    b.SetParent(&parent, false);
    ExpectNear(b.localPosition(), {0, 0, 1});
    ExpectNear(b.position(), {11, 0, 0});  // parent's forward is world right
    ExpectNear(b.forward(), {1, 0, 0});
    EXPECT_EQ(s.roots().size(), 1u);
    EXPECT_EQ(parent.childCount(), 2u);

    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
    ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
    b.SetParent(nullptr, true);
    ExpectNear(b.position(), {11, 0, 0});
    EXPECT_EQ(s.roots().size(), 2u);
}

TEST(TransformTest, LookAtAndRotateAboutAxes) {
    Engine engine;
    Transform& t = engine.activeScene().CreateObject("T").transform();
    t.LookAt(Vector3{0, 0, -10});
    ExpectNear(t.forward(), {0, 0, -1});
    ExpectNear(t.up(), {0, 1, 0});

    t.SetRotation(Quaternion::identity());
    t.Rotate({0, 90, 0});
    t.Rotate({90, 0, 0}, Space::Self);  // pitch about its own right axis (world -z)
    ExpectNear(t.forward(), {0, -1, 0});
    t.SetRotation(Quaternion::identity());
    t.Rotate({0, 90, 0});
    t.Rotate({90, 0, 0}, Space::World);  // about world x
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.up(), {0, 0, 1});
}

TEST(TransformTest, MovingMarksDescendantsChanged) {
    Engine engine;
    GameObject& p = engine.activeScene().CreateObject("P");
    GameObject& c = p.CreateChild("C");
    c.transform().ClearChanged();
    p.transform().SetPosition({1, 2, 3});
    EXPECT_TRUE(c.transform().hasChanged());
    ExpectNear(c.transform().position(), {1, 2, 3});
}

// Marking stops at subtrees already marked; clearing a grandchild between two
// moves of a stale ancestor must not hide the second move from it.
TEST(TransformTest, ClearedGrandchildSeesEveryLaterMove) {
    Engine engine;
    GameObject& g = engine.activeScene().CreateObject("G");
    GameObject& p = g.CreateChild("P");
    GameObject& c = p.CreateChild("C");
    g.transform().SetPosition({1, 0, 0});
    p.transform().SetLocalPosition({0, 1, 0});
    c.transform().ClearChanged();
    EXPECT_FALSE(c.transform().hasChanged());
    g.transform().SetPosition({2, 0, 0});
    EXPECT_TRUE(c.transform().hasChanged());
    ExpectNear(c.transform().position(), {2, 1, 0});
    c.transform().ClearChanged();
    p.transform().SetLocalPosition({0, 3, 0});
    g.transform().SetPosition({4, 0, 0});
    EXPECT_TRUE(c.transform().hasChanged());
    ExpectNear(c.transform().position(), {4, 3, 0});
    GameObject& late = p.CreateChild("Late");
    EXPECT_TRUE(late.transform().hasChanged());
}

// A part turned in place keeps its position fresh; a later move above it
// must still reach its position and everything below it.
TEST(TransformTest, TurnedPartStillFollowsItsParent) {
    Engine engine;
    GameObject& p = engine.activeScene().CreateObject("P");
    GameObject& c = p.CreateChild("C");
    GameObject& g = c.CreateChild("G");
    c.transform().SetLocalPosition({1, 0, 0});
    g.transform().SetLocalPosition({0, 0, 2});
    ExpectNear(g.transform().position(), {1, 0, 2});
    c.transform().SetLocalEulerAngles({0, 90, 0});  // turned: its own position stays fresh
    ExpectNear(c.transform().position(), {1, 0, 0});
    p.transform().SetPosition({0, 5, 0});
    ExpectNear(c.transform().position(), {1, 5, 0});
    ExpectNear(g.transform().position(), {3, 5, 0});
    ExpectNear(g.transform().forward(), {1, 0, 0});
}

// Moves reach exactly the children an object has now: one moved to another
// parent follows that one only, and one destroyed is gone from the marking.
TEST(TransformTest, MovesReachTheChildrenAnObjectHasNow) {
    Engine engine;
    Scene& scene = engine.activeScene();
    GameObject& oldParent = scene.CreateObject("Old");
    GameObject& newParent = scene.CreateObject("New");
    GameObject& moved = oldParent.CreateChild("Moved");
    GameObject& kept = oldParent.CreateChild("Kept");
    GameObject& doomed = oldParent.CreateChild("Doomed");
    const std::uint64_t epoch = Transform::hierarchyEpoch();
    moved.transform().SetParent(&newParent.transform(), false);
    EXPECT_NE(Transform::hierarchyEpoch(), epoch);

    GameObject::Destroy(doomed);  // between frames: at once
    for (GameObject* o : {&moved, &kept}) o->transform().ClearChanged();
    oldParent.transform().SetPosition({0, 3, 0});
    EXPECT_FALSE(moved.transform().hasChanged());
    EXPECT_TRUE(kept.transform().hasChanged());
    ExpectNear(kept.transform().position(), {0, 3, 0});
    newParent.transform().SetPosition({5, 0, 0});
    EXPECT_TRUE(moved.transform().hasChanged());
    ExpectNear(moved.transform().position(), {5, 0, 0});
    EXPECT_EQ(oldParent.transform().childCount(), 1u);
}

}  // namespace
}  // namespace bc
