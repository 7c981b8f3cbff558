/*
 * Checks that joints hold, break and limit movement as set. The breaking test drops two joined
 * bodies and compares the state before and after the impact, watching the world's jointBroken
 * event, a Ref to the joint and the component on its object. The hinge test hangs a door from the
 * world and lets gravity swing it to its limit.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsFixture.h"

namespace bc::test {
namespace {

struct JointCase {
    const char* name;
    bool hinge;
    float breakForce;  // N
    bool breaks;
};

class JointBreaking : public PhysicsTest, public ::testing::WithParamInterface<JointCase> {};

// A 1,200 kg block with an 8 kg part joined to its side, dropped 5 m onto the ground.
TEST_P(JointBreaking, LowBreakForceBreaksOnAHardImpactInfiniteNever) {
    const JointCase& c = GetParam();
    Ground();
    Rigidbody& block = Crate({0, 5.5f, 0}, {2, 1, 4}, 1200);
    Joint* joint = nullptr;
    {
        Scene::BuildScope scope(scene());
        GameObject& part = scene().CreateObject("Mirror");
        part.transform().SetPosition({1.2f, 5.5f, 0});
        part.AddComponent<BoxCollider>().size = {0.4f, 0.4f, 0.4f};
        part.AddComponent<Rigidbody>().mass = 8;
        if (c.hinge) {
            HingeJoint& h = part.AddComponent<HingeJoint>();
            h.axis = {0, 0, 1};
            h.useLimits = true;
            joint = &h;
        } else {
            joint = &part.AddComponent<FixedJoint>();
        }
        joint->connectedBody = &block;
        // In the part's own space: 1.2 - 0.2 puts the anchor at x = 1, on the side of the 2 m wide
        // block.
        joint->anchor = {-0.2f, 0, 0};
        joint->breakForce = c.breakForce;
    }
    // Breaking removes the joint, after which the plain pointer would dangle; the Ref turns empty
    // instead. The part is fetched now for the same reason, while the joint surely exists.
    Ref<Joint> ref(joint);
    GameObject& part = joint->gameObject();
    int reported = 0;
    world().jointBroken.AddListener([&](Joint& j) {
        ++reported;
        // The listener runs while the joint still exists and is already marked broken, so it can
        // read it; only afterwards does the Ref become empty.
        EXPECT_EQ(&j, ref.get());
        EXPECT_TRUE(j.broken());
    });
    // The 5 m fall takes about 1.01 s, so at 0.6 s nothing has hit yet. The next 1.4 s include the
    // impact at nearly 10 m/s.
    Run(0.6f);  // falling together: nothing strains the joint
    EXPECT_EQ(reported, 0);
    Run(1.4f);
    EXPECT_EQ(reported, c.breaks ? 1 : 0);
    EXPECT_EQ(!ref, c.breaks);
    EXPECT_EQ(part.GetComponent<Joint>() == nullptr, c.breaks);
    if (!c.breaks) {
        // Only the length is compared, since the block may turn after landing. 1.2 m is the
        // distance at the start.
        const Vector3 offset = part.transform().position() - block.transform().position();
        EXPECT_NEAR(offset.Magnitude(), 1.2f, 0.05f);
    }
}

// 2000 N is far above the part's weight of about 78 N, so carrying the part alone can't break the
// joint; it takes the impact.
INSTANTIATE_TEST_SUITE_P(
    Cases, JointBreaking,
    ::testing::Values(JointCase{"FixedLow", false, 2000, true},
                      JointCase{"FixedInfinite", false, std::numeric_limits<float>::infinity(), false},
                      JointCase{"HingeLow", true, 2000, true},
                      JointCase{"HingeInfinite", true, std::numeric_limits<float>::infinity(), false}),
    CaseName());

using JointHinge = PhysicsTest;

TEST_F(JointHinge, SwingsAboutItsAxisAndStopsAtItsLimits) {
    HingeJoint* hinge = nullptr;
    GameObject* door = nullptr;
    {
        Scene::BuildScope scope(scene());
        door = &scene().CreateObject("Door");
        door->transform().SetPosition({0.5f, 5, 0});
        door->AddComponent<BoxCollider>().size = {1, 0.1f, 0.1f};
        door->AddComponent<Rigidbody>().mass = 5;
        // No connectedBody is set, so the hinge holds the door to a fixed point in the world.
        hinge = &door->AddComponent<HingeJoint>();
        hinge->anchor = {-0.5f, 0, 0};  // hung from the world at x = 0
        hinge->axis = {0, 0, 1};
        hinge->useLimits = true;
        hinge->limits = {-45, 45};
    }
    Run(2.0f);
    const Vector3 tip = door->transform().TransformPoint({0.5f, 0, 0});
    EXPECT_NEAR(door->transform().TransformPoint({-0.5f, 0, 0}).y, 5.0f, 0.02f);  // pivot holds
    // At 45 degrees the tip of the 1 m door hangs 0.71 m below the pivot, which clears the 0.5 m
    // asked for.
    EXPECT_LT(tip.y, 5.0f - 0.5f);  // swung down
    // Only the size of the angle is checked, so the test doesn't depend on which way counts as
    // positive. Without limits the door would swing on past 45 degrees.
    EXPECT_NEAR(std::fabs(hinge->angle()), 45.0f, 5.0f);  // to the limit
    EXPECT_NEAR(tip.z, 0.0f, 0.01f);  // in its plane
}

}  // namespace
}  // namespace bc::test
