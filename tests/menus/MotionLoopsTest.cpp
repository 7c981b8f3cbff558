/*
 * Runs the rotation and scale loops in 0.05 s steps and compares the transform with values
 * computed by hand. A Frame(0) starts a component without using up time, which keeps the sample
 * times exact. Samples are given as absolute seconds, and each test runs just the gap since the
 * previous one.
 */
#include <gtest/gtest.h>

#include "menus/RotateLoop.h"
#include "menus/RotationToandFro.h"
#include "menus/ScaleUpDown.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

constexpr float kFrame = 0.05f;

class MotionLoopsTest : public test::EngineTest {
protected:
    // Run(1) makes 20 frames. The slack keeps float rounding in t from adding one more.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
    }
    // Maps an angle to the signed range around zero, so 359.9 reads as -0.1 and passes a
    // comparison with 0.
    static float Signed(float degrees) { return Mathf::DeltaAngle(0, degrees); }
};

TEST_F(MotionLoopsTest, RotateLoopTurnsAboutEachChosenOwnAxisOnGameTime) {
    struct Case {
        bool x, y, z;
        Vector3 after1s;  // local angles after one second at 30 degrees per second
    };
    const Case cases[] = {
        {false, true, false, {0, 30, 0}},
        {false, false, true, {0, 0, 30}},
        {true, false, false, {30, 0, 0}},
        {false, false, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << c.y << c.z);
        GameObject& o = engine.activeScene().CreateObject("Spinner");
        auto& spin = o.AddComponent<RotateLoop>();
        spin.Speed = 30;
        spin.RotateX = c.x, spin.RotateY = c.y, spin.RotateZ = c.z;
        engine.Frame(0);  // started; no time passes
        Run(1);
        const Vector3 e = o.transform().localEulerAngles();
        EXPECT_NEAR(Signed(e.x), c.after1s.x, 0.1f);
        EXPECT_NEAR(Signed(e.y), c.after1s.y, 0.1f);
        EXPECT_NEAR(Signed(e.z), c.after1s.z, 0.1f);
        // Removes this spinner before the next case; the empty frame lets the destruction take
        // effect.
        GameObject::Destroy(o);
        engine.Frame(0);
    }
}

TEST_F(MotionLoopsTest, RotateLoopTurnsAboutItsOwnAxesInOrder) {
    GameObject& o = engine.activeScene().CreateObject("Spinner");
    o.transform().SetLocalEulerAngles({0, 0, 90});  // lying on its side: its own up is the world's left
    auto& spin = o.AddComponent<RotateLoop>();
    spin.Speed = 45;
    spin.RotateY = true;
    Run(1);
    const Vector3 forward = o.transform().forward();
    // Turning about its own up (world -x) tips its nose down or up, not sideways.
    EXPECT_NEAR(forward.x, 0, 0.02f);
    // One second at 45 degrees per second gives sin 45 = 0.707. Abs accepts either direction of
    // tipping.
    EXPECT_NEAR(Mathf::Abs(forward.y), 0.707f, 0.02f);
}

TEST_F(MotionLoopsTest, RotationToandFroSwingsToTheAnglesAndBackWithoutEnd) {
    GameObject& o = engine.activeScene().CreateObject("Sign");
    auto& swing = o.AddComponent<RotationToandFro>();
    swing.Rotation = {0, 0, 20};
    swing.AnimationTime = 1;
    engine.Frame(0);
    struct Sample {
        float at, z;
    };
    // In-out cubic: a quarter of the way takes 0.0625 of the angle.
    const Sample samples[] = {{0.25f, 1.25f}, {0.5f, 10}, {1, 20}, {1.5f, 10}, {2, 0}, {21, 20}};
    float t = 0;
    for (const Sample& s : samples) {
        Run(s.at - t);
        t = s.at;
        EXPECT_NEAR(Signed(o.transform().localEulerAngles().z), s.z, 0.3f) << "at " << s.at << " s";
    }
    EXPECT_EQ(swing.tweenArgs.loopType, TweenLoop::PingPong);
    EXPECT_EQ(swing.tweenArgs.easeType, Ease::InOutCubic);
}

TEST_F(MotionLoopsTest, ScaleUpDownSwingsTheScaleAsATriangleWave) {
    GameObject& o = engine.activeScene().CreateObject("PlayButton");
    o.AddComponent<ScaleUpDown>();
    struct Sample {
        float at, scale;
    };
    // Defaults: 1 to 1.1, one second up and one second down.
    const Sample samples[] = {{0.5f, 1.05f}, {1, 1.1f}, {1.5f, 1.05f}, {2, 1}, {2.25f, 1.025f}};
    float t = 0;
    for (const Sample& s : samples) {
        Run(s.at - t);
        t = s.at;
        const Vector3 scale = o.transform().localScale();
        EXPECT_NEAR(scale.x, s.scale, 1e-3f) << "at " << s.at << " s";
        // All three axes must scale together, or the button would look stretched.
        EXPECT_FLOAT_EQ(scale.y, scale.x);
        EXPECT_FLOAT_EQ(scale.z, scale.x);
    }
}

}  // namespace
}  // namespace bc
