#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsFixture.h"

namespace bc::test {
namespace {

using PhysicsBody = PhysicsTest;

TEST_F(PhysicsBody, FreeFallMatchesHalfGTSquared) {
    Rigidbody& ball = Ball({0, 100, 0});
    ball.angularDrag = 0;
    Run(3.0f);
    const float g = 9.81f, t = 3.0f;
    const float fallen = 100.0f - ball.transform().position().y;
    // Bullet integrates semi-implicitly (velocity first), which leads the
    // exact drop by a step's worth: ½ g t (t + dt), dt / t ahead of ½ g t².
    // Over three seconds that is within 1 %. Velocity is exact.
    EXPECT_NEAR(fallen, 0.5f * g * t * (t + kStep), 0.002f * 0.5f * g * t * t);
    EXPECT_NEAR(fallen, 0.5f * g * t * t, 0.01f * 0.5f * g * t * t);
    EXPECT_NEAR(ball.velocity().y, -g * t, 0.01f * g * t);
}

TEST_F(PhysicsBody, GameCodeMovingTheTransformTeleportsTheBody) {
    Rigidbody& ball = Ball({0, 10, 0});
    ball.useGravity = false;
    Run(0.1f);
    ball.transform().SetPosition({5, 3, 2});
    Run(0.1f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(ball.transform().position(), {5, 3, 2}, 1e-3f));
}

TEST_F(PhysicsBody, KinematicSwitchStopsAtOnceAndIgnoresGravityAndImpacts) {
    Rigidbody& platform = Crate({0, 20, 0}, {4, 0.5f, 4}, 50);
    Run(0.5f);
    ASSERT_LT(platform.velocity().y, -3.0f);
    platform.SetKinematic(true);
    EXPECT_EQ(platform.velocity(), Vector3::zero());
    const Vector3 held = platform.transform().position();
    Rigidbody& rock = Ball(held + Vector3{0, 6, 0}, 0.5f, 500);  // ten times heavier, falling onto it
    Run(2.0f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(platform.transform().position(), held, 1e-4f));
    EXPECT_NEAR(rock.transform().position().y, held.y + 0.25f + 0.5f, 0.05f);  // resting on it

    // Moved by game code it follows, and back to dynamic it falls from there.
    platform.transform().SetPosition(held + Vector3{10, 0, 0});
    Run(0.1f);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(platform.transform().position(), held + Vector3{10, 0, 0}, 1e-4f));
    platform.SetKinematic(false);
    Run(0.5f);
    EXPECT_LT(platform.transform().position().y, held.y - 0.5f);
}

TEST_F(PhysicsBody, CenterOfMassReadsBackAsSetAndTheBodyStaysWhereItRests) {
    Ground();
    Rigidbody& crate = Crate({0, 0.5f, 0}, {1, 1, 1}, 10);
    Run(1.0f);
    const Vector3 rested = crate.transform().position();
    EXPECT_TRUE(Vector3::ApproximatelyEqual(crate.centerOfMass(), Vector3::zero(), 1e-5f));
    const Vector3 com{0.2f, -0.3f, 0.1f};
    crate.SetCenterOfMass(com);
    EXPECT_EQ(crate.centerOfMass(), com);
    EXPECT_TRUE(Vector3::ApproximatelyEqual(crate.worldCenterOfMass(), crate.transform().TransformPoint(com), 1e-4f));
    Run(2.0f);
    EXPECT_EQ(crate.centerOfMass(), com);
    EXPECT_LT(Vector3::Distance(crate.transform().position(), rested), 0.01f);
    EXPECT_LT(Quaternion::Angle(crate.transform().rotation(), Quaternion::identity()), 0.5f);
}

TEST_F(PhysicsBody, CenterOfMassDefaultsToTheCollidersCentreAndShiftsHowItTips) {
    // A plank standing on the ground with its weight at one end falls that way.
    Ground();
    Rigidbody& plank = Crate({0, 1.5f, 0}, {0.2f, 3, 0.2f}, 5);
    plank.SetCenterOfMass({0.0f, 1.4f, 0.09f});
    plank.transform().SetRotation(Quaternion::Euler(1, 0, 0));
    Run(3.0f);
    EXPECT_GT(plank.transform().TransformPoint({0, 1.5f, 0}).z, 1.0f);
}

TEST_F(PhysicsBody, ChildCollidersFormTheBodysShape) {
    Ground();
    GameObject* root = nullptr;
    {
        Scene::BuildScope scope(scene());
        root = &scene().CreateObject("Dumbbell");
        root->transform().SetPosition({0, 3, 0});
        root->AddComponent<Rigidbody>().mass = 4;
        for (float x : {-1.0f, 1.0f}) {
            GameObject& end = root->CreateChild("End");
            end.transform().SetLocalPosition({x, 0, 0});
            end.AddComponent<SphereCollider>().radius = 0.5f;
        }
    }
    Run(2.0f);
    // Resting on both balls, level, with no static leftovers of the children.
    EXPECT_NEAR(root->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(root->transform().position().x, 0.0f, 0.02f);
    EXPECT_EQ(world().bodyCount(), 1u);
    EXPECT_EQ(world().collisionObjectCount(), 2u);  // the ground and the dumbbell
}

TEST_F(PhysicsBody, ForcesAndImpulsesFollowTheirModes) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // m/s after one step of (10, 0, 0) on 2 kg
    };
    const Case cases[] = {{ForceMode::Force, 10.0f / 2 * kStep},
                          {ForceMode::Acceleration, 10.0f * kStep},
                          {ForceMode::Impulse, 10.0f / 2},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const Case& c : cases) {
        Rigidbody& rb = Ball({0, 50, 0}, 0.5f, 2.0f);
        rb.useGravity = false;
        rb.angularDrag = 0;
        Run(kStep);
        rb.AddForce({10, 0, 0}, c.mode);
        Run(kStep);
        EXPECT_NEAR(rb.velocity().x, c.expectedSpeed, 1e-3f * (1 + c.expectedSpeed)) << static_cast<int>(c.mode);
        GameObject::Destroy(rb.gameObject());
    }
}

}  // namespace
}  // namespace bc::test
