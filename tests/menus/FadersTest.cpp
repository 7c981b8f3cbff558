/*
 * Steps a scene in 1/60 s frames and compares canvas alpha with times worked out by hand. The
 * advanced-fader tests watch for the frames in which alpha reaches full, then check whether the
 * object outlives its last fade-out. The pulse test samples alpha at fixed instants and then stops
 * game time. Component settings are written right after AddComponent, before the first frame, so
 * the fader runs with them from its start.
 */
#include <gtest/gtest.h>

#include <vector>

#include "menus/FadeInOut.h"
#include "menus/FadeInOutAdvanced.h"
#include "menus/HDK_UIFade.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60;

class FadersTest : public test::EngineTest {};

TEST_F(FadersTest, FadeInOutAdvancedShowsTheElementCountTimesThenRemovesIt) {
    struct Case {
        const char* name;
        int count;
        std::vector<float> starts;  // when each appearance is fully in, seconds since the start
    };
    // Fading in takes 2/3 s after each fade-in call: at 1 s, then every
    // VisibleDuration + FadeDuration = 3 s.
    const Case cases[] = {{"Three", 3, {1.667f, 4.667f, 7.667f}}, {"One", 1, {1.667f}}, {"Zero", 0, {1.667f}}};
    // One per case. The Ref turns empty once the object is destroyed, and starts collects only the
    // moments alpha rises to full.
    struct Watch {
        Ref<CanvasGroup> group;
        bool shown = false;
        std::vector<float> starts;
    };
    std::vector<Watch> watches;
    for (const Case& c : cases) {
        GameObject& tip = engine.activeScene().CreateObject(c.name);
        auto& group = tip.AddComponent<CanvasGroup>();
        group.alpha = 0;
        tip.AddComponent<HDK_UIFade>();
        auto& fader = tip.AddComponent<FadeInOutAdvanced>();
        // A Count of 0 is expected to behave like 1: one appearance, then removal.
        fader.Count = c.count;
        fader.SelfDestructAfter = true;
        watches.push_back({&group});
    }
    // Twelve seconds leave over four after the last expected appearance at 7.667 s for its
    // fade-out and removal.
    for (int i = 0; float(i) * kFrame < 12; ++i) {
        engine.Frame(kFrame);
        for (Watch& w : watches) {
            const bool now = w.group && w.group->alpha >= 1;
            // Alpha stays full for many frames, so only the change from not shown to shown counts
            // as an appearance.
            if (now && !w.shown) w.starts.push_back(Time::time());
            w.shown = now;
        }
    }
    for (std::size_t k = 0; k < watches.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(watches[k].starts.size(), c.starts.size());
        for (std::size_t i = 0; i < c.starts.size(); ++i) EXPECT_NEAR(watches[k].starts[i], c.starts[i], 0.05f);
        EXPECT_EQ(engine.activeScene().Find(c.name), nullptr) << "gone after the last fade-out";
    }
}

TEST_F(FadersTest, FadeInOutAdvancedStaysWhenNotToldToGo) {
    GameObject& tip = engine.activeScene().CreateObject("Tip");
    tip.AddComponent<CanvasGroup>().alpha = 0;
    tip.AddComponent<HDK_UIFade>();
    tip.AddComponent<FadeInOutAdvanced>().Count = 2;
    for (int i = 0; i < 60 * 10; ++i) engine.Frame(kFrame);
    ASSERT_NE(engine.activeScene().Find("Tip"), nullptr);
    EXPECT_EQ(tip.GetComponent<FadeInOutAdvanced>()->currentCount, 2);
    EXPECT_FLOAT_EQ(tip.GetComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(FadersTest, FadeInOutPulsesBetweenClearAndFullOnGameTime) {
    GameObject& glow = engine.activeScene().CreateObject("Glow");
    auto& group = glow.AddComponent<CanvasGroup>();
    auto& pulse = glow.AddComponent<FadeInOut>();
    pulse.TimeScale = 1;
    struct Sample {
        float at;  // seconds
        float alpha;
    };
    // Starts full and fading out: clear at 1 s, full again at 2 s.
    const Sample samples[] = {{0.5f, 0.5f}, {1.0f, 0.0f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.25f, 0.75f}};
    float t = 0;
    for (const Sample& s : samples) {
        // t carries over between samples, so each runs only the difference: 30 frames from 1.0 s
        // to 1.5 s. The small slack keeps rounding in the sum from adding a frame.
        for (; t < s.at - 1e-4f; t += kFrame) engine.Frame(kFrame);
        EXPECT_NEAR(group.alpha, s.alpha, 0.04f) << "at " << s.at << " s";
    }
    EXPECT_TRUE(pulse.TextOut);
    // At normal speed these 30 frames would move alpha by 0.5. The scale is static state, so it
    // goes back to 1 afterwards.
    Time::SetTimeScale(0);
    const float held = group.alpha;
    for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(group.alpha, held) << "a stopped game holds the pulse";
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace bc
