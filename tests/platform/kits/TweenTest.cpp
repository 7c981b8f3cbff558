/*
 * Checks values that move over time, first in a bare Tween advanced by hand and then in the
 * components that turn, pose or slide an object as the engine's frames pass. Each test picks times
 * at which the expected value is easy to work out, such as half the duration, and reads it there.
 * Calls build on each other, since every step continues from the time already spent. Angles are
 * read through DeltaAngle, because the same turn can be written as -30 or as 330.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/kits/Animator.h"
#include "platform/kits/MoveInAnimation.h"
#include "platform/kits/RotateTween.h"
#include "platform/kits/Tween.h"
#include "platform/math/Mathf.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bc {
namespace {

TEST(TweenTest, EasesFromStartToEndOverItsDurationAfterItsDelay) {
    Tween t;
    t.Start(10, 20, 1.0f, Ease::Linear, 0.5f);
    EXPECT_FLOAT_EQ(t.Advance(0.25f), 10) << "still waiting";
    // 0.75 s in all, less the 0.5 s delay, leaves a quarter of the one-second move: 10 + 0.25 * 10
    // = 12.5.
    EXPECT_FLOAT_EQ(t.Advance(0.5f), 12.5f) << "the delay's rest carries into the move";
    EXPECT_TRUE(t.running());
    EXPECT_FLOAT_EQ(t.Advance(2.0f), 20) << "a late step lands on the end";
    EXPECT_FALSE(t.running());
    // A tween of no length must land on its end at the first step instead of dividing by its
    // duration.
    t.Start(0, 1, 0);
    EXPECT_FLOAT_EQ(t.Advance(0.01f), 1);
}

TEST(TweenTest, PingPongSwingsThereAndBackForAsLongAsItRuns) {
    Tween t;
    t.Start(0, 10, 1.0f, Ease::Linear, 0, TweenLoop::PingPong);
    struct Step {
        float seconds;  // advanced by
        float value;  // expected there
    };
    // One swing there and back takes 2 s. The running totals are 0.25, 1, 1.5, 2, 2.25 and 1002.75
    // s; the last is 501 whole swings and 0.75 s, so a very long step still lands at 7.5 on the
    // way out.
    const Step steps[] = {{0.25f, 2.5f}, {0.75f, 10}, {0.5f, 5}, {0.5f, 0}, {0.25f, 2.5f}, {1000.5f, 7.5f}};
    float at = 0;
    for (const Step& s : steps) {
        at += s.seconds;
        EXPECT_NEAR(t.Advance(s.seconds), s.value, 1e-3f) << "at " << at << " s";
        EXPECT_TRUE(t.running());
    }
    t.Start(3, 4, 0, Ease::Linear, 0, TweenLoop::PingPong);  // no length: lands once, like a plain tween
    EXPECT_FLOAT_EQ(t.Advance(0.01f), 4);
    EXPECT_FALSE(t.running());
}

TEST(RotateTweenTest, SwingsTheObjectToTheAnglesAndBackInItsParentsFrame) {
    Engine engine;
    GameObject& parent = engine.activeScene().CreateObject("Parent");
    // Turned so that the arm's local angles differ from its world angles; a tween that worked in
    // world space would show up in the y check below.
    parent.transform().SetEulerAngles({0, 90, 0});
    GameObject& arm = parent.CreateChild("Arm");
    TweenArgs args;
    args.rotation = {0, 0, 40};
    args.time = 0.5f;
    args.easeType = Ease::InOutCubic;
    args.loopType = TweenLoop::PingPong;
    RotateTween::RotateTo(arm, args);
    // Moves the engine on before it reads, so the calls add up: 5, 10 and 20 frames of 0.05 s are
    // 0.25, 0.5 and 1 s, which is half way, the far end and back at the start.
    auto zAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.05f);
        return Mathf::DeltaAngle(0, arm.transform().localEulerAngles().z);
    };
    EXPECT_NEAR(zAfter(5), 20, 0.5f) << "half way: the in-out curve crosses the middle";
    EXPECT_NEAR(zAfter(5), 40, 0.5f);
    EXPECT_NEAR(zAfter(10), 0, 0.5f) << "and back";
    EXPECT_NEAR(arm.transform().localEulerAngles().y, 0, 0.5f) << "the parent's turn is not the arm's";
    Time::SetTimeScale(0);
    EXPECT_NEAR(zAfter(3), 0, 0.5f) << "on game time: a stopped game holds it";
    // The scale is shared by the whole process, so leaving it at 0 would stop game time for later
    // tests.
    Time::SetTimeScale(1);
}

TEST(AnimatorTest, ABooleanTurnsTheObjectIntoItsPoseAndBack) {
    Log::SetEcho(false);
    Engine engine;
    GameObject& head = engine.activeScene().CreateObject("Head");
    auto& anim = head.AddComponent<Animator>();
    anim.AddBool("LookLeft", {0, -30, 0}, 0.2f);
    anim.SetBool("LookLeft", true);
    EXPECT_TRUE(anim.GetBool("LookLeft"));
    // 0.3 s, longer than the 0.2 s blend, so the pose is fully reached and must hold there without
    // passing -30.
    for (int i = 0; i < 6; ++i) engine.Frame(0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, head.transform().localEulerAngles().y), -30, 0.1f);
    anim.SetBool("LookLeft", false);
    // 0.1 s is half the blend, so the head is half way home.
    for (int i = 0; i < 2; ++i) engine.Frame(0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, head.transform().localEulerAngles().y), -15, 0.5f) << "blending back";
    for (int i = 0; i < 4; ++i) engine.Frame(0.05f);
    EXPECT_NEAR(Mathf::DeltaAngle(0, head.transform().localEulerAngles().y), 0, 0.1f);

    // The log is shared with other tests, so the warning is counted as a difference and not as a
    // total.
    const std::size_t warnings = Log::CountAt(LogLevel::Warning);
    anim.SetBool("LookRight", true);
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), warnings + 1) << "an unknown parameter is reported";
    EXPECT_FALSE(anim.GetBool("LookRight"));
}

TEST(MoveInAnimationTest, SlidesBackToWhereTheScenePutItAndFadesIn) {
    Engine engine;
    GameObject& panel = engine.activeScene().CreateObject("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    rect.anchoredPosition = {100, 50};
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& anim = panel.AddComponent<MoveInAnimation>();
    anim.offset = {0, -200};
    anim.duration = 0.5f;
    anim.ease = Ease::Linear;
    anim.Play();
    // Play puts the panel at its offset at once, 50 - 200 = -150, and fully transparent, before
    // any frame could show it in place.
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -150);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    for (int i = 0; i < 15; ++i) engine.Frame(1.0f / 60);  // a quarter second
    // Half of the linear move: -150 + 0.5 * 200 = -50.
    EXPECT_NEAR(rect.anchoredPosition.y, -50, 1);
    anim.Play();  // played again mid-way: from the offset again, not from where it is
    // The offset is measured from the resting place at 50. Had the second Play taken the current
    // -50 as home, the panel would start at -250 and end in the wrong place.
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -150);
    // 40 frames are about 0.67 s, past the 0.5 s duration, so the values must be exactly at rest
    // and not merely close.
    for (int i = 0; i < 40; ++i) engine.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 100);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 50);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FALSE(anim.playing());
}

}  // namespace
}  // namespace bc
