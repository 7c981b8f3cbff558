/*
 * Checks how a vehicle part turns the loss of its joints into damage points. The fixture builds up
 * to three things, a damage manager, a body and a part jointed to it, and the first frame lets the
 * part find the manager and note which joints it has. After that a case either destroys joints and
 * steps FixedUpdate by hand, or pushes the part and lets the physics break them. Points gather in
 * the static damageScore, from which the manager's text is made. Joints must go only after the
 * first frame, or the part would never have noted them.
 */
#include <gtest/gtest.h>

#include "levelplay/DamageManager.h"
#include "levelplay/JointsManager.h"
#include "levelplay/MirrorBreak.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bc {
namespace {

// A vehicle body hovering in place with detachable parts tied to it.
class JointsManagerTest : public ::testing::Test {
protected:
    // The log is static and several cases count its messages, so lines from an earlier test have
    // to go first.
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }

    // Call before the first frame, as that is when a part looks for its manager. Leaving it out is
    // how a case gets a part without one.
    void BuildManager() {
        Scene::BuildScope scope(scene());
        GameObject& holder = scene().CreateObject("DamageManager");
        holder.SetTag("DamageManager");
        manager = &holder.AddComponent<DamageManager>();
        manager->healthPercentage = holder.CreateChild("Percentage").AddComponent<Text>();
    }

    void BuildBody() {
        Scene::BuildScope scope(scene());
        GameObject& car = scene().CreateObject("Vehicle");
        car.transform().SetPosition({0, 2, 0});
        body = &car.AddComponent<Rigidbody>();
        // Kinematic, so neither gravity nor the pull of a part moves the body unless a case
        // releases it.
        body->SetKinematic(true);
        car.AddComponent<BoxCollider>().size = {1.6f, 0.6f, 3.6f};
    }

    // A part beside the body with the joints asked for.
    JointsManager& BuildPart(bool hinge, bool fixed, float breakForce = Mathf::Infinity) {
        // Needs BuildBody first, because the joints connect to body and it is null until then.
        // With the default infinite break force the physics cannot snap a joint, which leaves the
        // breaking to the test.
        Scene::BuildScope scope(scene());
        GameObject& part = scene().CreateObject("Part");
        // The body's box reaches x = 0.8 and the part's starts at 1.2 - 0.05 = 1.15. The gap of
        // 0.35 keeps them from touching, so only the joints act between them.
        part.transform().SetPosition({1.2f, 2, 0});
        part.AddComponent<Rigidbody>().mass = 5;
        part.AddComponent<BoxCollider>().size = {0.1f, 0.5f, 0.8f};
        if (hinge) {
            HingeJoint& j = part.AddComponent<HingeJoint>();
            j.connectedBody = body;
            j.breakForce = breakForce;
        }
        if (fixed) {
            FixedJoint& j = part.AddComponent<FixedJoint>();
            j.connectedBody = body;
            j.breakForce = breakForce;
        }
        JointsManager& jm = part.AddComponent<JointsManager>();
        jm.PartImage = part.CreateChild("Symbol").AddComponent<Image>();
        return jm;
    }

    Scene& scene() { return engine.activeScene(); }

    Engine engine;
    DamageManager* manager = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(JointsManagerTest, BrokenJointsCountOneAStepHingeFirst) {
    BuildManager();
    BuildBody();
    JointsManager& jm = BuildPart(true, true);
    engine.Frame(1.0f / 60);
    ASSERT_TRUE(jm.hasHingeJoint);
    ASSERT_TRUE(jm.hasFixedJoint);
    ASSERT_EQ(jm.damageManager.get(), manager);

    jm.FixedUpdate();
    EXPECT_EQ(DamageManager::damageScore, 0);  // nothing broke yet

    // The physics removes both joints in the same step.
    GameObject::Destroy(*jm.hingeJoint);
    GameObject::Destroy(*jm.fixedJoint);
    jm.FixedUpdate();
    // Each step counts at most one lost joint: the hinge adds 5 now, and the fixed joint adds 2.5
    // in the next step, making 7.5.
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 5);
    EXPECT_EQ(jm.PartImage->color, Color::red());
    EXPECT_FALSE(jm.hasHingeJoint);
    EXPECT_TRUE(jm.hasFixedJoint);  // the other follows a step later

    jm.FixedUpdate();
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 7.5f);
    EXPECT_EQ(jm.PartImage->color, Color::green());
    EXPECT_FALSE(jm.hasFixedJoint);

    jm.FixedUpdate();  // counted once only
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 7.5f);
    // The read-out drops the fraction: 7.5 is shown as 7%, not rounded up to 8%.
    EXPECT_EQ(manager->healthPercentage->text, "7%");
}

TEST_F(JointsManagerTest, AFixedPartCarryingAMirrorShattersItToo) {
    BuildManager();
    BuildBody();
    JointsManager& jm = BuildPart(false, true);
    MirrorBreak* mirror = nullptr;
    {
        Scene::BuildScope scope(scene());
        GameObject& glass = jm.gameObject().CreateChild("Mirror");
        glass.AddComponent<MeshRenderer>();
        mirror = &glass.AddComponent<MirrorBreak>();
        // Linked before the first frame, so the part has its mirror from the start.
        jm.mirrorBreak = mirror;
    }
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(jm.hasHingeJoint);

    GameObject::Destroy(*jm.fixedJoint);
    jm.FixedUpdate();
    EXPECT_TRUE(mirror->shattered);
    // The mirror accounts for 5 of these points and the lost fixed joint for the usual 2.5.
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 7.5f);  // breakScore + fixedJointScore
    EXPECT_EQ(Log::CountContaining("Increasing Shatter Score Here"), 1u);
}

TEST_F(JointsManagerTest, WithoutADamageManagerAPartOnlyLogsOnce) {
    BuildBody();
    JointsManager& jm = BuildPart(true, true);
    engine.Frame(1.0f / 60);
    EXPECT_FALSE(jm.damageManager);
    GameObject::Destroy(*jm.hingeJoint);
    GameObject::Destroy(*jm.fixedJoint);
    // Two steps, one for each lost joint. Both are still marked as gone, yet the missing manager
    // is logged once and not as an error.
    jm.FixedUpdate();
    jm.FixedUpdate();
    EXPECT_FALSE(jm.hasHingeJoint);
    EXPECT_FALSE(jm.hasFixedJoint);
    EXPECT_EQ(Log::CountContaining("No damage manager"), 1u);
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 0u);
}

TEST_F(JointsManagerTest, APartKnockedOffOnRealPhysicsRaisesTheReadOut) {
    BuildManager();
    BuildBody();
    JointsManager& jm = BuildPart(false, true, 50);
    engine.Frame(1.0f / 60);
    ASSERT_TRUE(jm.hasFixedJoint);
    Rigidbody& part = *jm.gameObject().GetComponent<Rigidbody>();
    // An impulse of 400 on a mass of 5 is a jump of 80 in speed, which the joint's break force of
    // 50 cannot hold.
    part.AddForce({0, 0, 400}, ForceMode::Impulse);
    // Stops as soon as the loss is noticed and gives up after 30 frames, half a second, so a joint
    // that holds fails the test instead of hanging it.
    for (int frame = 0; frame < 30 && jm.hasFixedJoint; ++frame) engine.Frame(1.0f / 60);
    EXPECT_FALSE(jm.hasFixedJoint);
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 2.5f);
    EXPECT_EQ(manager->healthPercentage->text, "2%");
}

// The read-out that carries the manager is switched off while the
// objective screen is up, just when the parts look for it.
TEST_F(JointsManagerTest, APartFindsTheManagerOnASwitchedOffReadOut) {
    BuildManager();
    // Off before the first frame, when the part does its search, so the lookup has to reach
    // inactive objects too.
    manager->gameObject().SetActive(false);
    BuildBody();
    JointsManager& jm = BuildPart(false, true);
    engine.Frame(1.0f / 60);
    ASSERT_EQ(jm.damageManager.get(), manager);
    DamageManager::damageScore = 0;  // a switched-off manager has not started
    GameObject::Destroy(*jm.fixedJoint);
    jm.FixedUpdate();
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 2.5f);
    EXPECT_EQ(Log::CountContaining("No damage manager"), 0u);
}

// Frozen at the finish, the body stops dead: that jolt tears nothing off,
// and once the body moves again its parts are as easy to knock off as before.
TEST_F(JointsManagerTest, APartHoldsWhileItsMovingBodyIsFrozen) {
    BuildManager();
    BuildBody();
    // Without gravity the released body and its part stay where they are, as there is no ground
    // here to catch them.
    body->useGravity = false;
    body->SetKinematic(false);
    JointsManager& jm = BuildPart(false, true, 50);
    Rigidbody& part = *jm.gameObject().GetComponent<Rigidbody>();
    part.useGravity = false;
    // The part has to see its body moving freely first. A body that is kinematic from the start
    // gives no such hold: in the knock-off case above the same push breaks the joint.
    for (int frame = 0; frame < 5; ++frame) engine.Frame(1.0f / 60);

    body->SetKinematic(true);
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);
    // The same push that tears the part off elsewhere, so a joint that survives it is being held
    // by the freeze and not by a weaker blow.
    part.AddForce({0, 0, 400}, ForceMode::Impulse);
    for (int frame = 0; frame < 30; ++frame) engine.Frame(1.0f / 60);
    EXPECT_TRUE(jm.hasFixedJoint);
    EXPECT_EQ(DamageManager::damageScore, 0);

    body->SetKinematic(false);
    engine.Frame(1.0f / 60);
    engine.Frame(1.0f / 60);  // a frame of 1/60 s may hold no physics step
    // Checked before the second push: a joint still strengthened from the freeze would make the
    // part impossible to knock off.
    EXPECT_EQ(jm.fixedJoint->breakForce, 50) << "its own strength back";
    part.AddForce({0, 0, 400}, ForceMode::Impulse);
    for (int frame = 0; frame < 30 && jm.hasFixedJoint; ++frame) engine.Frame(1.0f / 60);
    EXPECT_FALSE(jm.hasFixedJoint);
    EXPECT_FLOAT_EQ(DamageManager::damageScore, 2.5f);
}

}  // namespace
}  // namespace bc
