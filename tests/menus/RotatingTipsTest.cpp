#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menus/HDK_UIFade.h"
#include "menus/RandomHelp.h"
#include "menus/RandomObjectEnabler.h"
#include "platform/core/Random.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

constexpr float kStep = 0.05f;

// The tip text and the rotating objects follow the same rules; each case
// builds one of them with `count` entries and reports which entry is shown
// (-1 for none).
struct Rotator {
    const char* kind;
    float changeSeconds;  // first change: the delay, then the fade-out's wait
    std::function<std::function<int()>(Scene&, int count, bool dontAnimateSingle)> build;
};

std::function<int()> BuildHelp(Scene& scene, int count, bool dontAnimateSingle) {
    GameObject& o = scene.CreateObject("Help");
    o.AddComponent<CanvasGroup>();
    o.AddComponent<HDK_UIFade>();
    Text& text = o.AddComponent<Text>();
    text.text = "placeholder";
    auto& help = o.AddComponent<RandomHelp>();
    for (int i = 0; i < count; ++i) help.texts.push_back(std::string(1, char('A' + i)));
    help.DontAnimateIfSingleObject = dontAnimateSingle;
    const Ref<Text> shown(&text);
    return [shown] { return shown->text.empty() ? -1 : shown->text[0] - 'A'; };
}

std::function<int()> BuildObjects(Scene& scene, int count, bool dontAnimateSingle) {
    GameObject& o = scene.CreateObject("Enabler");
    o.AddComponent<CanvasGroup>();
    o.AddComponent<HDK_UIFade>();
    auto& enabler = o.AddComponent<RandomObjectEnabler>();
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < count; ++i) objects.push_back(&o.CreateChild(std::string(1, char('A' + i))));
    enabler.Objects = objects;
    enabler.DontAnimateIfSingleObject = dontAnimateSingle;
    return [objects] {
        int on = -1;
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i]->activeSelf()) {
                if (on >= 0) return -2;  // two at once: never allowed
                on = int(i);
            }
        return on;
    };
}

const Rotator kRotators[] = {
    {"RandomHelp", 5 + RandomHelp::kFadeInAfter, BuildHelp},
    {"RandomObjectEnabler", 5 + RandomObjectEnabler::kFadeInAfter, BuildObjects},
};

class RotatingTipsTest : public test::EngineTest, public ::testing::WithParamInterface<Rotator> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneRegistry::Add("TipsScene", [](Scene&) {});
    }
    // A clean scene for the next case.
    void Fresh() { engine.LoadScene("TipsScene"); }
    // The entries shown, in order, over `seconds` of game time (each change once).
    std::vector<int> Sequence(const std::function<int()>& shown, float seconds) {
        std::vector<int> seen{shown()};
        for (float t = 0; t < seconds; t += kStep) {
            engine.Frame(kStep);
            const int now = shown();
            EXPECT_NE(now, -2) << "one entry at a time";
            if (now != seen.back()) seen.push_back(now);
        }
        return seen;
    }
};

TEST_P(RotatingTipsTest, EveryEntryOncePerRoundAndNeverTwiceInARow) {
    const Rotator& r = GetParam();
    for (const std::uint64_t seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        Fresh();
        const auto shown = r.build(engine.activeScene(), 3, true);
        engine.Frame(kStep);
        // 20 changes at one per 5 s, starting with the first shown at once.
        const std::vector<int> seq = Sequence(shown, 5.0f * 20 + r.changeSeconds);
        ASSERT_GE(seq.size(), 21u);
        for (std::size_t round = 0; round + 3 <= seq.size(); round += 3) {
            std::vector<int> block(seq.begin() + long(round), seq.begin() + long(round + 3));
            std::sort(block.begin(), block.end());
            EXPECT_EQ(block, (std::vector<int>{0, 1, 2})) << "round starting at change " << round;
        }
        for (std::size_t i = 1; i < seq.size(); ++i) EXPECT_NE(seq[i], seq[i - 1]);
    }
}

TEST_P(RotatingTipsTest, ChangesOnlyAfterTheFadeOut) {
    const Rotator& r = GetParam();
    const auto shown = r.build(engine.activeScene(), 2, true);
    engine.Frame(kStep);
    const int first = shown();
    CanvasGroup* group = engine.activeScene().FindObjectOfType<CanvasGroup>();
    for (float t = kStep; t < r.changeSeconds - 0.2f; t += kStep) engine.Frame(kStep);
    EXPECT_EQ(shown(), first);
    EXPECT_LT(group->alpha, 0.5f) << "fading out before the change";
    for (int i = 0; i < 8; ++i) engine.Frame(kStep);
    EXPECT_NE(shown(), first);
}

// Fewer than two entries: nothing to rotate to. One entry stands (or, told
// to animate anyway, fades out and back in as itself); none shows nothing.
TEST_P(RotatingTipsTest, FewerThanTwoEntriesStandWithoutWaitingForAnother) {
    const Rotator& r = GetParam();
    struct Case {
        int count;
        bool dontAnimateSingle;
        int shown;
    };
    const Case cases[] = {{1, false, 0}, {1, true, 0}, {0, true, -1}, {0, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " entries, flag " << c.dontAnimateSingle);
        Fresh();
        const auto shown = r.build(engine.activeScene(), c.count, c.dontAnimateSingle);
        for (float t = 0; t < 3 * r.changeSeconds; t += kStep) {
            engine.Frame(kStep);
            ASSERT_EQ(shown(), c.shown);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rotators, RotatingTipsTest, ::testing::ValuesIn(kRotators),
                         [](const testing::TestParamInfo<Rotator>& p) { return std::string(p.param.kind); });

}  // namespace
}  // namespace bc
