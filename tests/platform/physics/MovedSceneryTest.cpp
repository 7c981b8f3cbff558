// Scenery that game code moves after the world has settled: the world only
// refreshes the bounds of bodies that move on their own, so whatever code
// places must be found where it now stands, and no longer where it stood.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace bc::test {
namespace {

struct MovedCase {
    const char* name;
    bool trigger;
    bool kinematicBody;  // on a kinematic Rigidbody, else bare scenery
    bool moveParent;  // move the object it hangs under, not the object itself
};

class MovedScenery : public PhysicsTest, public ::testing::WithParamInterface<MovedCase> {};

// A 2 m rock floating 0.5 m up, clear of the ground (a trigger on a body
// would otherwise report the ground too).
constexpr Vector3 kOld{0, 1.5f, 0}, kNew{12, 1.5f, 0};

TEST_P(MovedScenery, IsMetWhereItNowStandsAndNotWhereItStood) {
    const MovedCase& c = GetParam();
    Ground();
    GameObject* moved = nullptr;
    ContactCounter* onProp = nullptr;
    {
        Scene::BuildScope scope(scene());
        GameObject& holder = scene().CreateObject("Props");
        GameObject& prop = holder.CreateChild("Rock");
        prop.transform().SetPosition(kOld);
        BoxCollider& box = prop.AddComponent<BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = c.trigger;
        if (c.kinematicBody) prop.AddComponent<Rigidbody>().SetKinematic(true);
        onProp = &prop.AddComponent<ContactCounter>();
        moved = c.moveParent ? &holder : &prop;
    }
    Run(1.0f);  // long enough for anything resting to fall asleep
    moved->transform().SetPosition(moved->transform().position() + (kNew - kOld));

    Rigidbody& there = Ball(kNew + Vector3{0, 3, 0});
    Rigidbody& formerly = Ball(kOld + Vector3{0, 3, 0});
    Run(2.0f);

    // Both balls rest: on the ground, or on the rock's top 2.5 m up.
    const float ballRadius = 0.5f;
    EXPECT_NEAR(formerly.transform().position().y, ballRadius, 0.05f) << "nothing is left where the rock was";
    if (c.trigger) {
        EXPECT_EQ(onProp->triggerEnters, 1) << "only the ball where the trigger now is goes through it";
        EXPECT_NEAR(there.transform().position().y, ballRadius, 0.05f);
    } else {
        EXPECT_NEAR(there.transform().position().y, 2.5f + ballRadius, 0.05f) << "the ball lands on the moved rock";
        EXPECT_EQ(onProp->collisionEnters, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MovedScenery,
                         ::testing::Values(MovedCase{"StaticProp", false, false, false},
                                           MovedCase{"StaticPropUnderMovedParent", false, false, true},
                                           MovedCase{"StaticTrigger", true, false, false},
                                           MovedCase{"StaticTriggerUnderMovedParent", true, false, true},
                                           MovedCase{"KinematicProp", false, true, false},
                                           MovedCase{"KinematicTrigger", true, true, false}),
                         CaseName{});

// A body that fell asleep keeps its old bounds until something wakes it;
// placing it by code must wake it, or it would be met where it slept.
TEST_F(PhysicsTest, SleepingBodyPlacedByCodeIsMetWhereItIsPut) {
    Ground();
    Rigidbody& crate = Crate({0, 1, 0}, {2, 2, 2}, 50);
    Run(3.0f);
    ASSERT_TRUE(crate.IsSleeping());
    crate.transform().SetPosition(kNew);
    Rigidbody& ball = Ball(kNew + Vector3{0, 3, 0});
    Run(2.0f);
    EXPECT_NEAR(ball.transform().position().y, 2.5f, 0.1f);
    EXPECT_NEAR(crate.transform().position().x, kNew.x, 0.05f);
}

}  // namespace
}  // namespace bc::test
