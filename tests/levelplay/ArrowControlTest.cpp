/*
 * Steps a linked pair of arrow controls by hand and checks the steering value they share. The
 * fixture joins the two and calls FixedUpdate on them directly, so no engine frame runs. A press
 * pulls the value towards that arrow's DestinValue, and a release lets it run back to zero.
 */
#include <gtest/gtest.h>

#include "levelplay/ArrowControl.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bc {
namespace {

class ArrowControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Scene& scene = engine.activeScene();
        Scene::BuildScope scope(scene);
        left = &scene.CreateObject("LeftArrow").AddComponent<ArrowControl>();
        right = &scene.CreateObject("RightArrow").AddComponent<ArrowControl>();
        left->DestinValue = -1;
        right->DestinValue = 1;
        // Each link needs the other arrow's object, so both must exist before either is set.
        left->TheOtherArrow = right->gameObject();
        right->TheOtherArrow = left->gameObject();
    }

    // One physics step of 0.02 s for the pair.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            left->FixedUpdate();
            right->FixedUpdate();
        }
    }

    Engine engine;
    ArrowControl* left = nullptr;
    ArrowControl* right = nullptr;
};

TEST_F(ArrowControlTest, AHeldArrowRampsThePairsSharedValue) {
    right->ButtonPressed();
    // Each step adds 0.06, a rate of 3 per second, so ten steps give 0.6.
    Steps(10);  // 0.2 s
    EXPECT_NEAR(right->value, 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(left->value, right->value);
    // Twenty more steps would add another 1.2, so only a limit keeps the value at 1.
    Steps(20);
    EXPECT_FLOAT_EQ(right->value, 1);  // never past full steer
    EXPECT_FLOAT_EQ(left->value, 1);
}

TEST_F(ArrowControlTest, AfterReleaseTheValueReturnsAndSnapsToStraight) {
    right->ButtonPressed();
    Steps(10);
    right->ButtonReleased();
    Steps(1);
    EXPECT_NEAR(right->value, 0.6f - 2.8f * 0.02f, 1e-4f);
    Steps(8);  // 0.6 - 9 x 0.056 = 0.096: still above 0.05
    EXPECT_NEAR(right->value, 0.096f, 1e-4f);
    EXPECT_TRUE(right->RecentReleased);
    Steps(1);  // 0.04 after this step
    EXPECT_NEAR(right->value, 0.04f, 1e-4f);
    Steps(1);  // within 0.05: snaps
    EXPECT_EQ(right->value, 0);
    EXPECT_FALSE(right->RecentReleased);
    EXPECT_EQ(left->value, 0);
}

TEST_F(ArrowControlTest, ReturningFromTheLeftRisesToZero) {
    left->SyncValue(-0.3f);
    right->SyncValue(-0.3f);
    left->ButtonReleased();
    Steps(1);
    EXPECT_NEAR(left->value, -0.3f + 0.056f, 1e-4f);
    // From -0.244 four more steps reach -0.02, which is within 0.05, and the next one snaps to 0;
    // ten are ample.
    Steps(10);
    EXPECT_EQ(left->value, 0);
}

TEST_F(ArrowControlTest, PressingOneArrowStopsTheOther) {
    right->ButtonPressed();
    Steps(5);
    left->ButtonPressed();
    EXPECT_FALSE(right->Pressed);
    EXPECT_FALSE(right->RecentReleased);
    // Ten steps of 0.06 take 0.6 off 0.3, straight through zero without a pause.
    Steps(10);  // from +0.3 towards full left
    EXPECT_NEAR(left->value, 0.3f - 0.6f, 1e-4f);
    EXPECT_FLOAT_EQ(right->value, left->value);
}

}  // namespace
}  // namespace bc
