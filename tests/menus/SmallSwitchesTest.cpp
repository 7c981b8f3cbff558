/*
 * Steps small scene components at 60 frames a second and watches what they switch: other objects
 * coming on by condition or after a delay, an animator flag set for a time, taps passing through
 * faint pixels, and a singleton that lives on in the engine's persistent scene. The fixture
 * creates the objects and turns seconds into frames. Delays are checked a little before and a
 * little after they are due, so the results do not hang on one exact frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/EnableAfterDelay.h"
#include "menus/EnableWhenAllEnable.h"
#include "menus/ImageAlphaHitThreshold.h"
#include "menus/PersistentSingleton.h"
#include "menus/SetState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/kits/Animator.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60;

class SmallSwitchesTest : public test::EngineTest {
protected:
    void Run(float seconds) {
        // The margin absorbs the rounding in the summed frame times, so 0.5 s gives 30 frames and
        // not a 31st.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Frame(kFrame);
    }
    GameObject& Make(const char* name, bool active = true) {
        GameObject& o = engine.activeScene().CreateObject(name);
        o.SetActive(active);
        return o;
    }
};

// Which watched objects are set and active, and whether the targets come on.
struct WatchCase {
    const char* what;
    int watchedActive, watchedInactive, watchedUnset;
    bool targetsOn;
};

TEST_F(SmallSwitchesTest, EnableWhenAllEnableWaitsForEveryWatchedObject) {
    const WatchCase cases[] = {
        {"no watched objects count as all active", 0, 0, 0, true},
        {"all watched active", 2, 0, 0, true},
        {"one watched inactive", 2, 1, 0, false},
        {"unset watched entries are skipped", 1, 0, 2, true},
    };
    for (const WatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& target = Make("Target", false);
        // The holder takes the case's text as its name, so the Find below reaches this case's
        // holder even though objects of earlier cases are still in the scene.
        GameObject& holder = Make(c.what);
        auto& when = holder.AddComponent<EnableWhenAllEnable>();
        // One target is unset, so the cases that fire also have to get past a null entry.
        when.ToEnable = {&target, nullptr};
        for (int i = 0; i < c.watchedActive; ++i) when.ToCheck.push_back(&Make("On"));
        for (int i = 0; i < c.watchedInactive; ++i) when.ToCheck.push_back(&Make("Off", false));
        for (int i = 0; i < c.watchedUnset; ++i) when.ToCheck.push_back(nullptr);
        when.SelfDestructAfter = true;
        engine.Frame(kFrame);
        EXPECT_EQ(target.activeSelf(), c.targetsOn) << "in the first frame";
        // Removal is tied to firing: where the targets stay off, the holder must still be found.
        EXPECT_EQ(engine.activeScene().Find(c.what) == nullptr, c.targetsOn) << "removed itself once done";
    }
}

TEST_F(SmallSwitchesTest, EnableWhenAllEnableSwitchesOnWhenTheLastWatchedObjectComesOn) {
    GameObject& target = Make("Target", false);
    GameObject& late = Make("Late", false);
    auto& when = Make("Holder").AddComponent<EnableWhenAllEnable>();
    when.ToCheck = {&late};
    when.ToEnable = {&target};
    Run(0.5f);
    EXPECT_FALSE(target.activeSelf());
    late.SetActive(true);
    engine.Frame(kFrame);
    EXPECT_TRUE(target.activeSelf());
    EXPECT_NE(engine.activeScene().Find("Holder"), nullptr) << "stays when not told to go";
}

TEST_F(SmallSwitchesTest, EnableAfterDelaySwitchesItsObjectsOnAfterTheDelayOfGameTime) {
    GameObject& a = Make("A", false);
    GameObject& b = Make("B", false);
    auto& enable = Make("Holder").AddComponent<EnableAfterDelay>();
    enable.Objects = {&a, nullptr, &b};
    enable.Delay = 1;
    Run(0.9f);
    EXPECT_FALSE(a.activeSelf());
    Time::SetTimeScale(0.01f);  // a dialogue slows the game: the delay crawls too
    // Half a second of frames at this scale adds only 0.005 s to the 0.9 s already counted; the
    // last 0.2 s at full speed then passes the delay of 1 s.
    Run(0.5f);
    EXPECT_FALSE(a.activeSelf());
    Time::SetTimeScale(1);
    Run(0.2f);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(SmallSwitchesTest, SetStateSetsTheBooleanAfterItsDelayAndTurnsItBack) {
    GameObject& head = Make("Head");
    auto& anim = head.AddComponent<Animator>();
    // The angles are the turn the head makes while the flag is on; the y of -40 is checked below.
    anim.AddBool("LookLeft", {0, -40, 0});
    auto& state = Make("Holder").AddComponent<SetState>();
    state.Anim = &anim;
    state.Delay = 0.5f;
    state.Duration = 3;
    Run(0.4f);
    EXPECT_FALSE(anim.GetBool("LookLeft"));
    Run(0.2f);
    EXPECT_TRUE(anim.GetBool("LookLeft"));
    // The flag goes on at about 0.5 s and is due back at about 3.5 s. The runs add up to 1.6 s
    // here, when it is still on, and to 3.6 s after the next one.
    Run(1);
    // DeltaAngle gives the signed difference, so an angle held as 320 also counts as -40.
    EXPECT_NEAR(Mathf::DeltaAngle(0, head.transform().localEulerAngles().y), -40, 0.1f) << "the head looks left";
    Run(2);
    EXPECT_FALSE(anim.GetBool("LookLeft")) << "turned back 3 s after it was set";

    // The first SetState has already turned the flag back, so finding it on after 10 s is the work
    // of this one.
    auto& forever = Make("Forever").AddComponent<SetState>();
    forever.Anim = &anim;
    forever.Duration = 0;
    Run(10);
    EXPECT_TRUE(anim.GetBool("LookLeft")) << "no duration: it stays";
}

TEST_F(SmallSwitchesTest, ImageAlphaHitThresholdLetsTapsThroughTheClearPixels) {
    GameObject& button = Make("Button");
    Image& image = button.AddComponent<Image>();
    image.sprite = Texture::Gradient(1, 64, Color{1, 1, 1, 0}, Color{1, 1, 1, 1});  // clear at the bottom
    button.AddComponent<ImageAlphaHitThreshold>();
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(image.alphaHitTestMinimumThreshold, 0.5f);
    // Alpha rises from 0 at the bottom to 1 at the top, so a tap at height 10 of 100 meets about
    // 0.1, under the threshold of 0.5, and one at 90 meets about 0.9.
    const Rect rect{0, 0, 100, 100};
    EXPECT_FALSE(image.HitTest(rect, {50, 10})) << "a nearly clear pixel";
    EXPECT_TRUE(image.HitTest(rect, {50, 90}));
}

TEST_F(SmallSwitchesTest, PersistentSingletonIsMadeOnceAndSurvivesSceneChanges) {
    SceneRegistry::Add("SingletonScene", [](Scene& s) {
        Scene::BuildScope build(s);
        s.CreateObject("Holder").AddComponent<PersistentSingleton>();
    });
    engine.LoadScene("SingletonScene");
    engine.Frame(kFrame);
    PersistentSingleton& first = PersistentSingleton::Instance();
    EXPECT_EQ(&first.gameObject().scene(), &engine.persistentScene());
    EXPECT_EQ(Log::CountContaining("This Will Get Called One Time Only, No Matter What Happens"), 1u);

    engine.LoadScene("SingletonScene");  // a second one arrives with the scene again
    engine.Frame(kFrame);
    EXPECT_EQ(&PersistentSingleton::Instance(), &first);
    // Both scenes are searched, because the survivor sits in the persistent scene while a newcomer
    // would arrive in the active one.
    std::vector<PersistentSingleton*> all;
    engine.activeScene().FindObjectsOfType(all, true);
    engine.persistentScene().FindObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u) << "the newcomer removed its own object";
    EXPECT_EQ(Log::CountContaining("This Will Get Called One Time Only"), 1u);
}

TEST_F(SmallSwitchesTest, PersistentSingletonInstanceMakesOneWhenThereIsNone) {
    PersistentSingleton& made = PersistentSingleton::Instance();
    EXPECT_EQ(made.gameObject().name, "PersistentSingleton");
    EXPECT_EQ(&PersistentSingleton::Instance(), &made);
    // This scene brings no singleton of its own, so the instance found after the load can only be
    // the one made above.
    SceneRegistry::Add("SingletonNextScene", [](Scene& s) { s.CreateObject("Somewhere"); });
    engine.LoadScene("SingletonNextScene");
    engine.Frame(kFrame);
    EXPECT_EQ(&PersistentSingleton::Instance(), &made) << "kept across the switch";
}

}  // namespace
}  // namespace bc
