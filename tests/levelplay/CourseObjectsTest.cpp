/*
 * Checks the things a vehicle meets on a course: gates that double as checkpoints, cones, the
 * finish, a callback relay and a few small helpers. Most tests call OnTriggerEnter or
 * OnCollisionEnter themselves with chosen colliders, so the moment and the partner of each contact
 * are exact. The fixtures build on each other: the course adds gates and two colliders to the
 * level, and the finish test adds what the closing sequence needs. Objects are built first, then
 * one frame runs so the components can start, and only then do contacts follow.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LevelFixture.h"
#include "levelplay/CheckPointsController.h"
#include "levelplay/CoinsController.h"
#include "levelplay/CollisionAndTriggerHandler.h"
#include "levelplay/CollisionDetector.h"
#include "levelplay/Cross.h"
#include "levelplay/Deactive.h"
#include "levelplay/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace bc::testing_levelplay {
namespace {

class CourseObjectsTest : public LevelFixture {
protected:
    // Level 1's course: three gates in driving order, each also a checkpoint.
    void BuildCourse() {
        // The level time is in ticks, 60 to the second, so 10800 ticks are three minutes.
        Build(10800);
        Scene::BuildScope scope(scene());
        GatesController& gates = *gp->levels[0].gateController;
        for (int i = 0; i < 3; ++i) {
            GameObject& gate = courses[0]->CreateChild("Gate");
            gate.transform().SetPosition({0, 0, 100.0f * float(i + 1)});
            gate.AddComponent<BoxCollider>().isTrigger = true;
            auto& cp = gate.AddComponent<CheckPointsController>();
            cp.CpNo = &gate.CreateChild("Number").AddComponent<Text>();
            cp.VehiclePos = &gate.CreateChild("VehiclePos");
            gates.Gates.push_back(&gate);
            checkpoints.push_back(&cp);
        }
        GameObject& driver = scene().CreateObject("Driver");
        driver.SetTag("Player");
        driver.transform().SetPosition({1000, 0, 0});  // contacts come from the test, not the physics
        player = &driver.AddComponent<BoxCollider>();
        GameObject& stranger = scene().CreateObject("Stranger");
        stranger.transform().SetPosition({-1000, 0, 0});
        other = &stranger.AddComponent<BoxCollider>();
    }
    // A gate is live when its collider is enabled; the gate object itself may be active either
    // way.
    bool GateLive(int i) { return checkpoints[std::size_t(i)]->gameObject().GetComponent<Collider>()->enabled(); }

    std::vector<CheckPointsController*> checkpoints;
    BoxCollider* player = nullptr;
    BoxCollider* other = nullptr;
};

TEST_F(CourseObjectsTest, GatesOpenOneAtATimeAsCheckpointsArePassed) {
    BuildCourse();
    // After this first frame only the gate at index 0 may have its collider on.
    Run(1);
    GatesController& gates = *gp->levels[0].gateController;
    EXPECT_TRUE(GateLive(0));
    EXPECT_FALSE(GateLive(1));
    EXPECT_FALSE(GateLive(2));
    // BuildCourse does not set this link, so the checkpoint must have it from elsewhere by the end
    // of the first frame.
    ASSERT_EQ(checkpoints[0]->gateController.get(), &gates);

    checkpoints[0]->OnTriggerEnter(*other);  // not the player: ignored
    EXPECT_EQ(gates.currentGate, 0);
    EXPECT_FALSE(gp->currentCheckPoint);

    checkpoints[0]->OnTriggerEnter(*player);
    EXPECT_EQ(gates.currentGate, 1);
    EXPECT_FALSE(GateLive(0));  // counted once: its own collider is off
    EXPECT_TRUE(GateLive(1));
    EXPECT_FALSE(GateLive(2));
    EXPECT_EQ(gp->currentCheckPoint.get(), &checkpoints[0]->gameObject());
    EXPECT_EQ(checkpoints[0]->CpNo->color, Color::green());

    checkpoints[0]->OnTriggerEnter(*player);  // a second pass changes nothing
    EXPECT_EQ(gates.currentGate, 1);

    // currentGate is an index: with three gates it goes 0, 1, 2 and then stays at 2.
    checkpoints[1]->OnTriggerEnter(*player);
    checkpoints[2]->OnTriggerEnter(*player);  // the last gate: progress, no further gate
    EXPECT_EQ(gates.currentGate, 2);
    EXPECT_EQ(gp->currentCheckPoint.get(), &checkpoints[2]->gameObject());
}

TEST_F(CourseObjectsTest, ConeCountsOnceAndShowsItsMark) {
    BuildCourse();
    GameObject& cone = courses[0]->CreateChild("Cone");
    cone.SetTag("CheckPoint");
    auto& cross = cone.AddComponent<Cross>();
    cross.CrossObj = &cone.CreateChild("Cross");
    GameObject& bareCone = courses[0]->CreateChild("BareCone");
    bareCone.SetTag("CheckPoint");
    auto& detector = gp->Vehicles[0]->AddComponent<CollisionDetector>();
    Run(1);
    EXPECT_FALSE(cross.CrossObj->activeSelf());

    Collision hit;
    hit.gameObject = &cone;
    detector.OnCollisionEnter(hit);
    // The first hit takes the "CheckPoint" tag off the cone, and the repeated contact must leave
    // the count at 1.
    detector.OnCollisionEnter(hit);
    EXPECT_EQ(gp->ConesTripped, 1);
    EXPECT_TRUE(cross.CrossObj->activeSelf());
    EXPECT_EQ(cone.tag(), "Untagged");

    hit.gameObject = &bareCone;  // no mark, still counts
    detector.OnCollisionEnter(hit);
    EXPECT_EQ(gp->ConesTripped, 2);
    // The stranger was never given the "CheckPoint" tag, so hitting it must not count.
    hit.gameObject = &other->gameObject();
    detector.OnCollisionEnter(hit);
    EXPECT_EQ(gp->ConesTripped, 2);
}

// Adds a finish trigger, a second camera with its blur, a victory effect and the detector that
// ties them together on the first vehicle.
class FinishTest : public CourseObjectsTest {
protected:
    // Call this before the first frame: levelTicks replaces the time set by BuildCourse, and the
    // components read their links once they run.
    void BuildFinish(float levelTicks = 10800) {
        BuildCourse();
        gp->levels[0].LevelTime = levelTicks;
        Scene::BuildScope scope(scene());
        GameObject& vehicle = *gp->Vehicles[0];
        body = &vehicle.AddComponent<Rigidbody>();
        vehicle.AddComponent<BoxCollider>();
        GameObject& camera = scene().CreateObject("SecondaryCamera");
        finishBlur = &camera.AddComponent<BlurEffect>();
        // The blur and the effect below start switched off, so finding them on later shows that
        // the sequence did it.
        finishBlur->SetEnabled(false);
        detector = &vehicle.AddComponent<CollisionDetector>();
        detector->SecondaryCamera = &camera;
        effect = &courses[0]->CreateChild("Fireworks");
        effect->SetActive(false);
        gp->levels[0].gateController->VictoryEffects.push_back(effect);
        GameObject& finish = courses[0]->CreateChild("Finish");
        finish.SetTag("Finish");
        finish.transform().SetPosition({500, 0, 500});
        finishTrigger = &finish.AddComponent<BoxCollider>();
        finishTrigger->isTrigger = true;
    }
    Rigidbody* body = nullptr;
    BlurEffect* finishBlur = nullptr;
    CollisionDetector* detector = nullptr;
    GameObject* effect = nullptr;
    BoxCollider* finishTrigger = nullptr;
};

TEST_F(FinishTest, SequenceStopsShowsEffectsAndCompletesAfterThreePointEightSeconds) {
    PlayerPrefs::SetInt("TotalCoins", 0);
    BuildFinish();
    Run(1);
    EXPECT_FALSE(detector->SecondaryCamera->activeSelf());
    gp->Ok_Objective();
    detector->OnTriggerEnter(*other);  // not the finish
    EXPECT_FALSE(detector->finishReached());

    detector->OnTriggerEnter(*finishTrigger);
    // The checks fall at 1.15, 1.25, 2.05, 3.75 and 3.85 s after the entry. The vehicle must
    // therefore stop between the first two, the effect must show by the third, and the complete
    // screen must open between the last two.
    RunGameSeconds(1.15f);
    EXPECT_FALSE(body->isKinematic());
    RunGameSeconds(0.1f);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(detector->SecondaryCamera->activeSelf());
    EXPECT_FALSE(effect->activeSelf());
    // This entry comes 1.25 s into the sequence. If it started another one, that would complete at
    // about 5.05 s, well inside the five extra seconds run at the end.
    detector->OnTriggerEnter(*finishTrigger);  // a second entry (another collider, a re-entry)
    RunGameSeconds(0.8f);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(gp->LevelCompletePanel->activeSelf());
    RunGameSeconds(1.7f);
    EXPECT_FALSE(gp->LevelCompletePanel->activeSelf());
    EXPECT_TRUE(gp->startTimer);  // the clock runs through the sequence
    RunGameSeconds(0.1f);
    EXPECT_TRUE(gp->LevelCompletePanel->activeSelf());
    EXPECT_TRUE(finishBlur->enabled());
    EXPECT_TRUE(screen("GameCompleteScreen")->activeSelf());

    RunGameSeconds(5.0f);  // nothing pays out a second time
    // No cone was hit and the run was short, so the award is the full 300, paid once.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 300);
}

TEST_F(FinishTest, TimeRunningOutDuringTheSequenceStillEndsInTheCompleteScreen) {
    BuildFinish(120);  // two seconds
    Run(1);
    detector->OnTriggerEnter(*finishTrigger);
    // The two allowed seconds are over by now, but the finish delay of 3.8 s is not, so the fail
    // screen comes first.
    RunGameSeconds(2.2f);
    EXPECT_TRUE(screen("GameFailScreen")->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
    EXPECT_FALSE(gp->LevelCompletePanel->activeSelf());
    // 2.2 + 1.75 = 3.95 s of game time since the entry, just past the 3.8 s at which the level
    // completes.
    RunGameSeconds(1.75f);  // the rest of the delay, at 1 % speed
    EXPECT_TRUE(gp->LevelCompletePanel->activeSelf());
    EXPECT_TRUE(screen("GameCompleteScreen")->activeSelf());
    EXPECT_FALSE(screen("GameFailScreen")->activeSelf());
    // The time-up slowdown must be lifted again, or the complete screen would run at 1 % speed.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsOfLevel0"), 1);
}

class RelayTest : public CourseObjectsTest {};

// Triggers are tried at 0, 1.0 and 3.1 s, and the one at 1.0 is refused. The last is only 2.1 s
// after the refused one, so its success also shows that a refused attempt does not restart the
// wait.
TEST_F(RelayTest, FiresAtMostOnceEveryThreeSecondsPerKind) {
    BuildCourse();
    other->gameObject().SetTag("PlayerCar");
    GameObject& box = scene().CreateObject("Relay");
    auto& relay = box.AddComponent<CollisionAndTriggerHandler>();
    relay.isTriggerToBeCalled = true;
    relay.isCollisionToBeCalled = true;
    int triggers = 0;
    int collisions = 0;
    relay.triggerCallBack.AddListener([&] { ++triggers; });
    relay.collisionCallBack.AddListener([&] { ++collisions; });
    Run(1);

    relay.OnTriggerEnter(*player);  // tagged "Player", not "PlayerCar"
    EXPECT_EQ(triggers, 0);
    relay.OnTriggerEnter(*other);
    RunGameSeconds(1.0f);
    relay.OnTriggerEnter(*other);
    EXPECT_EQ(triggers, 1);
    Collision hit;
    hit.gameObject = &other->gameObject();
    relay.OnCollisionEnter(hit);  // the other kind has its own 3 s
    relay.OnCollisionEnter(hit);
    EXPECT_EQ(collisions, 1);
    RunGameSeconds(2.1f);
    relay.OnTriggerEnter(*other);
    EXPECT_EQ(triggers, 2);
    // The log must match the calls that got through, so refused contacts leave no line.
    EXPECT_EQ(Log::CountContaining("Trigger Called"), 2u);
    EXPECT_EQ(Log::CountContaining("Collision called"), 1u);
}

TEST_F(RelayTest, CanRemoveItselfAfterFiring) {
    BuildCourse();
    other->gameObject().SetTag("PlayerCar");
    GameObject& box = scene().CreateObject("Relay");
    auto& relay = box.AddComponent<CollisionAndTriggerHandler>();
    relay.isTriggerToBeCalled = true;
    relay.isDestroyAfterTrigger = true;
    Run(1);
    relay.OnTriggerEnter(*other);
    // The removal is looked for only after another frame. The component is gone then, while its
    // object stays active.
    Run(1);
    EXPECT_EQ(box.GetComponent<CollisionAndTriggerHandler>(), nullptr);
    EXPECT_TRUE(box.activeSelf());
}

TEST(SmallCourseComponentsTest, SpinPerFrameAndSwitchOffByName) {
    Engine engine;
    GameObject& o = engine.activeScene().CreateObject("Spinner");
    o.AddComponent<Rotation>().y = 3;
    o.AddComponent<Deactive>();
    for (int i = 0; i < 10; ++i) engine.Frame(0.1f);
    // Ten frames at 3 degrees each make 30. The frame length of 0.1 s plays no part: 3 degrees per
    // second would give only 3 in total.
    EXPECT_NEAR(Quaternion::Angle(o.transform().rotation(), Quaternion::Euler(0, 30, 0)), 0.0f, 1e-2f);
    // The method is found by its name as text, so renaming it would not fail to compile but would
    // fail here.
    o.SendMessage("Deactivate");
    EXPECT_FALSE(o.activeSelf());
}

TEST(SmallCourseComponentsTest, CoinsLabelShowsTheBalanceAtStartAndOnRequest) {
    Log::SetEcho(false);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    PlayerPrefs::SetInt("TotalCoins", 1250);
    Engine engine;
    GameObject& o = engine.activeScene().CreateObject("Coins");
    auto& coins = o.AddComponent<CoinsController>();
    coins.CoinsText = &o.AddComponent<Text>();
    engine.Frame(kFrame);
    EXPECT_EQ(coins.CoinsText->text, "1250");
    PlayerPrefs::SetInt("TotalCoins", 50);
    coins.CoinsUpdate();
    EXPECT_EQ(coins.CoinsText->text, "50");
    // The store is local to this test and PlayerPrefs was given a plain pointer to it, so it must
    // be unbound before the store is destroyed.
    PlayerPrefs::Bind(nullptr);
}

}  // namespace
}  // namespace bc::testing_levelplay
