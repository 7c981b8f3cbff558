#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/kits/MoveInAnimation.h"
#include "platform/kits/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace bc {
namespace {

TEST(TweenTest, EasesFromStartToEndOverItsDurationAfterItsDelay) {
    Tween t;
    t.Start(10, 20, 1.0f, Ease::Linear, 0.5f);
    EXPECT_FLOAT_EQ(t.Advance(0.25f), 10) << "still waiting";
    EXPECT_FLOAT_EQ(t.Advance(0.5f), 12.5f) << "the delay's rest carries into the move";
    EXPECT_TRUE(t.running());
    EXPECT_FLOAT_EQ(t.Advance(2.0f), 20) << "a late step lands on the end";
    EXPECT_FALSE(t.running());
    t.Start(0, 1, 0);
    EXPECT_FLOAT_EQ(t.Advance(0.01f), 1);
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
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -150);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    for (int i = 0; i < 15; ++i) engine.Frame(1.0f / 60);  // a quarter second
    EXPECT_NEAR(rect.anchoredPosition.y, -50, 1);
    anim.Play();  // played again mid-way: from the offset again, not from where it is
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -150);
    for (int i = 0; i < 40; ++i) engine.Frame(1.0f / 60);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 100);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, 50);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FALSE(anim.playing());
}

}  // namespace
}  // namespace bc
