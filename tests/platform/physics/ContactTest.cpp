/*
 * Checks which contact callbacks objects receive and how often. Each test places bodies, lets the
 * world run for a stretch of simulated time, then reads the counters that ContactCounter
 * components gathered on both sides. The run times are chosen from speed and distance so that a
 * body is known to be before, inside or past its target at each check. The later tests switch
 * colliders off and on, and change the scene from within a callback.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsFixture.h"

namespace bc::test {
namespace {

// Gate and Runner are lined up: the ball has radius 0.3 and the gate's near face is at x = -1, so
// at 10 m/s they touch when the ball's centre reaches -1.3, after 0.47 s, and part at 1.3, after
// 0.73 s.
class PhysicsContacts : public PhysicsTest {
protected:
    // A static trigger box 2 m wide around the origin, 1 m up.
    ContactCounter& Gate() {
        Scene::BuildScope scope(scene());
        GameObject& g = scene().CreateObject("Gate");
        g.transform().SetPosition({0, 1, 0});
        BoxCollider& box = g.AddComponent<BoxCollider>();
        box.size = {2, 2, 2};
        box.isTrigger = true;
        gate = &box;
        return g.AddComponent<ContactCounter>();
    }
    // A weightless ball 6 m to the left, moving right at 10 m/s.
    Rigidbody& Runner() {
        Rigidbody& rb = Ball({-6, 1, 0}, 0.3f, 1.0f);
        rb.useGravity = false;
        rb.SetVelocity({10, 0, 0});
        return rb;
    }
    // The collider of the latest Gate() call, for tests that switch it off, resize it or compare
    // it with what a callback reported.
    BoxCollider* gate = nullptr;
};

TEST_F(PhysicsContacts, TriggerEntryFiresOncePerEntryAndAgainAfterReentering) {
    ContactCounter& onGate = Gate();
    Rigidbody& ball = Runner();
    ContactCounter& onBall = ball.gameObject().AddComponent<ContactCounter>();
    // The centre is at x = -0.5 now, inside the gate. The next 0.6 s take it to 5.5, and the 12 m
    // back end at -6.5, past the gate again.
    Run(0.55f);  // in
    EXPECT_EQ(onGate.triggerEnters, 1);
    EXPECT_EQ(onBall.triggerEnters, 1);
    EXPECT_EQ(onGate.triggerExits, 0);
    EXPECT_EQ(onBall.lastTrigger, gate);
    Run(0.6f);  // through and out
    EXPECT_EQ(onGate.triggerEnters, 1);
    EXPECT_EQ(onGate.triggerExits, 1);
    EXPECT_EQ(onBall.triggerExits, 1);
    ball.SetVelocity({-10, 0, 0});
    Run(1.2f);  // back through
    EXPECT_EQ(onGate.triggerEnters, 2);
    EXPECT_EQ(onGate.triggerExits, 2);
    EXPECT_EQ(onGate.collisionEnters, 0);  // a trigger never collides
    // Still at full speed after two passes; a push or a slowdown by the gate would show here.
    EXPECT_GT(ball.velocity().x, -10.01f);
    EXPECT_LT(ball.velocity().x, -9.99f);  // and never pushes
}

// A course's gates are switched off and on again during a drive, with
// their shape kept; one changed while off must take its new size.
TEST_F(PhysicsContacts, TriggerSwitchedOffAndOnAgainTakesWhatChangedMeanwhile) {
    struct Case {
        const char* name;
        Vector3 size, scale;
        bool enteredEarly;  // 0.3 s in: only an 8 m wide gate reaches the ball
    };
    const Case cases[] = {
        {"unchanged", {2, 2, 2}, {1, 1, 1}, false},
        {"resized", {8, 2, 2}, {1, 1, 1}, true},
        {"rescaled", {2, 2, 2}, {4, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContactCounter& onGate = Gate();
        // Lets the world take the gate in with its first shape, so there is something outdated to
        // replace once it is switched on again.
        Run(0.1f);
        gate->SetEnabled(false);
        Run(0.1f);
        gate->size = c.size;
        gate->transform().SetLocalScale(c.scale);
        gate->SetEnabled(true);
        Rigidbody& ball = Runner();
        // The ball's centre is at x = -3. An 8 m gate reaches out to -4 and has been entered; a 2
        // m gate ends at -1 and hasn't.
        Run(0.3f);
        EXPECT_EQ(onGate.triggerEnters, c.enteredEarly ? 1 : 0);
        // Now the centre is at 0, inside either gate. The count must be 1 in every case, so the
        // wide gates may not report a second entry.
        Run(0.3f);
        EXPECT_EQ(onGate.triggerEnters, 1);
        // Both objects go and the world runs on before the next case puts a new gate in the same
        // place.
        GameObject::Destroy(ball.gameObject());
        GameObject::Destroy(gate->gameObject());
        Run(0.1f);
    }
}

TEST_F(PhysicsContacts, KinematicBodyMovedByGameCodeStillTriggers) {
    ContactCounter& onGate = Gate();
    Rigidbody& ball = Ball({-6, 1, 0}, 0.3f);
    ball.SetKinematic(true);
    // Twelve moves of 0.5 m lead from -6 to 0 without any velocity being set. The tenth brings the
    // ball into the gate; the two after it stay inside and must not count as new entries.
    for (int i = 0; i < 12; ++i) {
        ball.transform().SetPosition(ball.transform().position() + Vector3{0.5f, 0, 0});
        Run(kStep);
    }
    EXPECT_EQ(onGate.triggerEnters, 1);
}

struct SwitchOffCase {
    const char* name;
    bool trigger;
    bool deactivateObject;  // else disable the collider component
};

class PhysicsContactsSwitchedOff : public PhysicsContacts, public ::testing::WithParamInterface<SwitchOffCase> {};

// Runs the same body at the target twice, first switched off and then on, to show that switching
// back restores contacts fully.
TEST_P(PhysicsContactsSwitchedOff, NeitherCollidesNorTriggers) {
    const SwitchOffCase& c = GetParam();
    ContactCounter* onGate = nullptr;
    Collider* target = nullptr;
    if (c.trigger) {
        onGate = &Gate();
        target = gate;
    } else {
        GameObject& ground = Ground({0, 0, 0}, {10, 1, 10});
        onGate = &ground.AddComponent<ContactCounter>();
        target = ground.GetComponent<BoxCollider>();
    }
    // Done before the ball exists, so no contact can have begun while the target was still on.
    if (c.deactivateObject) target->gameObject().SetActive(false);
    else target->SetEnabled(false);
    Rigidbody& ball = c.trigger ? Runner() : Ball({0, 2, 0});
    ContactCounter& onBall = ball.gameObject().AddComponent<ContactCounter>();
    // Long enough for the runner to cross the whole gate, or for the dropped ball to fall about 11
    // m if nothing stops it.
    Run(1.5f);
    EXPECT_EQ(onBall.triggerEnters + onBall.collisionEnters, 0);
    if (!c.trigger) {
        EXPECT_LT(ball.transform().position().y, -2.0f);  // fell through
    }

    // Switched back on, it works again.
    if (c.deactivateObject) target->gameObject().SetActive(true);
    else target->SetEnabled(true);
    if (c.trigger) {
        // The runner met nothing and still has its 10 m/s, so putting it back is enough. The
        // dropped ball has picked up nearly 15 m/s and must be stopped as well.
        ball.transform().SetPosition({-6, 1, 0});
    } else {
        ball.transform().SetPosition({0, 2, 0});
        ball.SetVelocity({0, 0, 0});
    }
    Run(1.0f);
    // The sum covers both kinds of target: one trigger entry for the gate, one collision for the
    // ground.
    EXPECT_EQ(onBall.triggerEnters + onBall.collisionEnters, 1);
    EXPECT_EQ(onGate->triggerEnters + onGate->collisionEnters, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsContactsSwitchedOff,
                         ::testing::Values(SwitchOffCase{"DisabledTrigger", true, false},
                                           SwitchOffCase{"InactiveTrigger", true, true},
                                           SwitchOffCase{"DisabledGround", false, false},
                                           SwitchOffCase{"InactiveGround", false, true}),
                         CaseName());

TEST_F(PhysicsContacts, CollisionReachesTheChildCollidersObjectAndTheBodysObject) {
    GameObject& ground = Ground();
    ContactCounter& onGround = ground.AddComponent<ContactCounter>();
    GameObject* root = nullptr;
    GameObject* foot = nullptr;
    {
        Scene::BuildScope scope(scene());
        root = &scene().CreateObject("Robot");
        root->transform().SetPosition({0, 3, 0});
        // The body sits on the root and the collider on its child, so a contact concerns two
        // objects, and both must be told.
        root->AddComponent<Rigidbody>().mass = 10;
        foot = &root->CreateChild("Foot");
        foot->transform().SetLocalPosition({0, -1, 0});
        foot->AddComponent<BoxCollider>().size = {1, 0.2f, 1};
    }
    ContactCounter& onRoot = root->AddComponent<ContactCounter>();
    ContactCounter& onFoot = foot->AddComponent<ContactCounter>();
    Run(1.0f);
    EXPECT_EQ(onRoot.collisionEnters, 1);
    EXPECT_EQ(onFoot.collisionEnters, 1);
    // The checks below read lastCollision, which means nothing unless a collision was reported.
    ASSERT_EQ(onGround.collisionEnters, 1);
    // The ground sees the object that holds the collider, but the body that moves it, which is on
    // the root. The other way round there is no body, since the ground is bare scenery.
    EXPECT_EQ(onGround.lastCollision.gameObject, foot);
    EXPECT_EQ(onGround.lastCollision.rigidbody, root->GetComponent<Rigidbody>());
    EXPECT_EQ(onFoot.lastCollision.rigidbody, nullptr);
    EXPECT_EQ(onFoot.lastCollision.gameObject, &ground);
    // Falling ~1.9 m: hit at about 6 m/s, the ground pushing up.
    EXPECT_NEAR(onFoot.lastCollision.relativeVelocity.y, 6.0f, 0.6f);
    // Everything is told from the receiver's side: the relative velocity is the other's minus its
    // own, 0 - (-6) = +6, and the normal points from the ground towards the foot.
    EXPECT_GT(onFoot.lastCollision.normal.y, 0.99f);
    EXPECT_GT(onFoot.lastCollision.impulse.y, 0.0f);
    EXPECT_NEAR(onFoot.lastCollision.point.y, 0.0f, 0.05f);
}

struct Demolisher : Component {
    void OnCollisionEnter(const Collision& c) override {
        // Everything at once: switch our collider off, destroy the other side.
        if (auto* col = gameObject().GetComponent<Collider>()) col->SetEnabled(false);
        // On this side c.gameObject is the other object, the one that was hit. It is destroyed
        // while the contact with it is still being reported.
        GameObject::Destroy(*c.gameObject);
        ++hits;
    }
    int hits = 0;
};

// Ball a lands first, switches off its collider and destroys the ground, so from then on nothing
// holds up either ball. The world must carry on stepping through that.
TEST_F(PhysicsContacts, CallbacksMayDisableAndDestroyWhatTheyTouch) {
    Ground();
    Rigidbody& a = Ball({0, 1, 0});
    Rigidbody& b = Ball({0.2f, 2.5f, 0});
    Demolisher& d = a.gameObject().AddComponent<Demolisher>();
    b.gameObject().AddComponent<Demolisher>();
    Run(2.0f);
    EXPECT_GE(d.hits, 1);
    // The scene began with the ground and two balls; the destroyed object must have left the
    // physics world too.
    EXPECT_LE(world().bodyCount(), 2u);
}

}  // namespace
}  // namespace bc::test
