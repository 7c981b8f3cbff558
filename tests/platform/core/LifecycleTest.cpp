/*
 * Checks when the engine runs each step of a component's life, and when objects really go away.
 * Small components write their steps into a shared trace, tests drive Engine::Frame by hand, and
 * the trace is compared with the expected order. Outside a build scope a component wakes inside
 * AddComponent; within one, it wakes when the scope closes. Destruction is immediate between
 * frames but waits for the end of a running frame or of an OutsideCall. Further tests cover scene
 * switches and templates, which rest on the same rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace bc {
namespace {

// Points at the trace of the running test and owns nothing. It has to be set before a tracing
// component is added, since Awake writes through it at once.
std::vector<std::string>* g_trace = nullptr;

// Records each step as id.step. The id is still empty when the component wakes outside a build
// scope, so those entries read ".Awake" and ".OnEnable".
struct Tracer : Component {
    std::string id;
    void Note(const char* step) { g_trace->push_back(id + "." + step); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Two separate types are needed because the execution order is set for a type, not for an object.
struct EarlyStarter : Component {
    void Start() override { g_trace->push_back("Early.Start"); }
};
struct LateStarter : Component {
    void Start() override { g_trace->push_back("Late.Start"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace = &trace;
        Log::SetEcho(false);
    }
    // Must stay declared before the engine: members are destroyed in reverse order, so steps
    // recorded while the engine shuts down still find a live vector.
    std::vector<std::string> trace;
    Engine engine;
};

TEST_F(LifecycleTest, FrameRunsStepsInPlayerLoopOrder) {
    GameObject& o = engine.activeScene().CreateObject("A");
    o.AddComponent<Tracer>().id = "A";  // Awake/OnEnable run at once, before the id is set
    // Drops the entries written without an id while the component was being added.
    trace.clear();
    engine.Frame(0.02f);
    const std::vector<std::string> expected = {"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"};
    EXPECT_EQ(trace, expected);
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    Scene& scene = engine.activeScene();
    {
        Scene::BuildScope scope(scene);
        Tracer& t = scene.CreateObject("A").AddComponent<Tracer>();
        // Nothing may have run yet, although the component is already attached: closing the scope
        // is what wakes it, by then with its id set.
        EXPECT_TRUE(trace.empty());
        t.id = "A";
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
}

// A newcomer that finds it is not wanted removes itself as it wakes.
struct RemovesItselfOnAwake : Component {
    void Awake() override { GameObject::Destroy(gameObject()); }
};

TEST_F(LifecycleTest, AnAwakeThatRemovesItsOwnObjectOutsideAFrameEndsItsWakeUp) {
    Scene& scene = engine.activeScene();
    {
        // Both objects wake when this scope closes. The first destroys itself in the middle of
        // that, which must neither skip B nor leave the engine working on a removed component.
        Scene::BuildScope scope(scene);
        scene.CreateObject("Unwanted").AddComponent<RemovesItselfOnAwake>();
        scene.CreateObject("B").AddComponent<Tracer>().id = "B";
    }
    EXPECT_EQ(scene.Find("Unwanted"), nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"B.Awake", "B.OnEnable"})) << "the others still wake";
    // A stale entry for the removed component in the engine's queues would be met by this frame.
    engine.Frame(0.02f);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDestroyRunsAtEndOfFrame) {
    Scene& scene = engine.activeScene();
    GameObject* o = nullptr;
    {
        Scene::BuildScope scope(scene);
        o = &scene.CreateObject("A");
        o->AddComponent<Tracer>().id = "A";
        // Switched off before the scope closes, so the object does not wake there, and the frame
        // below records nothing for it.
        o->SetActive(false);
    }
    engine.Frame(0.01f);
    EXPECT_TRUE(trace.empty());
    o->SetActive(true);
    // Awake belongs to the first activation alone. There is no Start in the trace because no frame
    // ran while the object was active.
    o->SetActive(false);
    EXPECT_EQ(trace, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
    // Active again, so that the destruction below has to run OnDisable before OnDestroy.
    o->SetActive(true);
    trace.clear();

    // A Ref turns false once its target is gone, which the raw pointer could not tell.
    Ref<GameObject> ref(o);
    GameObject::Destroy(*o);  // between frames it goes at once
    EXPECT_FALSE(ref);
    EXPECT_EQ(trace, (std::vector<std::string>{"A.OnDisable", "A.OnDestroy"}));
}

// Destroys its own object in the middle of Update and then goes on using it, which works only
// while the removal is put off to the end of the frame.
struct SelfDestroyer : Component {
    Ref<GameObject> seenDuringFrame;
    void Update() override {
        GameObject::Destroy(gameObject());
        seenDuringFrame = &gameObject();
    }
};

TEST_F(LifecycleTest, DestroyDuringFrameKeepsObjectUntilFrameEnds) {
    GameObject& o = engine.activeScene().CreateObject("A");
    auto& d = o.AddComponent<SelfDestroyer>();
    Ref<SelfDestroyer> ref(d);
    engine.Frame(0.01f);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(engine.activeScene().roots().empty());
}

TEST_F(LifecycleTest, ExecutionOrderPutsOneTypesStartFirst) {
    ExecutionOrder::Set<EarlyStarter>(-100);
    GameObject& o = engine.activeScene().CreateObject("A");
    // Added first on purpose: without the order set above, its Start would come before the other
    // one.
    o.AddComponent<LateStarter>();
    o.AddComponent<EarlyStarter>();
    engine.Frame(0.01f);
    EXPECT_EQ(trace, (std::vector<std::string>{"Early.Start", "Late.Start"}));
}

// Components wait in a queue for their Start; leaving it must not disturb
// the others waiting, and a component that comes back waits once.
TEST_F(LifecycleTest, EachQueuedStartRunsOnceUnlessDestroyedFirst) {
    Scene& scene = engine.activeScene();
    GameObject& a = scene.CreateObject("A");
    a.AddComponent<Tracer>().id = "A";
    GameObject& gone = scene.CreateObject("Gone");
    gone.AddComponent<Tracer>().id = "Gone";
    GameObject& b = scene.CreateObject("B");
    b.AddComponent<Tracer>().id = "B";
    b.SetActive(false);
    b.SetActive(true);  // queued again: still one Start
    // Takes an entry out of the middle of the queue, between A and B. Its own OnDestroy entry is
    // cleared from the trace on the next line.
    GameObject::Destroy(gone);
    trace.clear();
    engine.Frame(0.01f);
    // Keeps only the Start entries, since a frame also records the update steps of every tracer.
    const auto starts = [this] {
        std::vector<std::string> s;
        for (const std::string& t : trace)
            if (t.ends_with(".Start")) s.push_back(t);
        return s;
    };
    EXPECT_EQ(starts(), (std::vector<std::string>{"A.Start", "B.Start"}));
    trace.clear();
    GameObject& late = scene.CreateObject("Late");
    late.AddComponent<Tracer>().id = "Late";
    a.SetActive(false);
    a.SetActive(true);  // started already: no second Start
    engine.Frame(0.01f);
    EXPECT_EQ(starts(), (std::vector<std::string>{"Late.Start"}));
}

TEST_F(LifecycleTest, ChildrenFollowParentActivation) {
    GameObject& parent = engine.activeScene().CreateObject("P");
    GameObject& child = parent.CreateChild("C");
    child.AddComponent<Tracer>().id = "C";
    trace.clear();
    parent.SetActive(false);
    // The child's own flag stays true while its parent is off; only the state combined over its
    // parents changes. That is how switching the parent on again brings the child back without
    // touching it.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(trace, (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
    // Find takes a path from a root or a bare name, which also matches below the roots; a path
    // with no match gives null.
    EXPECT_EQ(engine.activeScene().Find("P/C"), &child);
    EXPECT_EQ(engine.activeScene().Find("C"), &child);
    EXPECT_EQ(engine.activeScene().Find("P/X"), nullptr);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    GameObject& o = engine.activeScene().CreateObject("A");
    o.AddComponent<Tracer>().id = "A";
    // Lets Start and the first frame pass before counting, so the trace cleared next holds none of
    // their entries.
    engine.Frame(0.0f);
    trace.clear();
    Time::SetTimeScale(0.5f);
    // Ten frames of 0.02 s at half speed are 0.1 s of scaled time, which makes five fixed steps of
    // 0.02 s. Unscaled time ignores the factor and reaches 0.2 s.
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);  // 0.1 s scaled: 5 steps
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "A.FixedUpdate"), 5);
    EXPECT_FLOAT_EQ(Time::time(), 0.1f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.2f);
}

struct Marker : Component {
    int value = 0;
};

TEST_F(LifecycleTest, SceneSwitchKeepsPersistentObjectsAndResetsLevelTime) {
    SceneRegistry::Add("TestSceneA", [](Scene& s) { s.CreateObject("InA").AddComponent<Marker>(); });
    SceneRegistry::Add("TestSceneB", [](Scene& s) { s.CreateObject("InB"); });
    ASSERT_TRUE(engine.LoadScene("TestSceneA"));
    GameObject& keeper = engine.activeScene().CreateObject("Keeper");
    // Without this the object would be destroyed together with TestSceneA, as the marker is.
    engine.DontDestroyOnLoad(keeper);
    engine.Frame(0.5f);
    Ref<Marker> marker(engine.activeScene().FindObjectOfType<Marker>());
    ASSERT_TRUE(marker);

    auto op = engine.LoadSceneAsync("TestSceneB");
    // Holds the finished load at 0.9: the old scene stays active however many frames pass, and
    // setting this to true takes effect in the next Frame, not at once.
    op->allowSceneActivation = false;
    engine.Frame(0.1f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_EQ(engine.activeScene().name(), "TestSceneA");
    engine.Frame(0.1f);
    EXPECT_FALSE(op->isDone());
    op->allowSceneActivation = true;
    engine.Frame(0.1f);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine.activeScene().name(), "TestSceneB");
    EXPECT_FALSE(marker);
    EXPECT_NE(engine.Find("Keeper"), nullptr);
    EXPECT_NE(engine.Find("InB"), nullptr);
    // The count starts again with the new scene: the 0.1 s of the frame that made the switch is
    // not included.
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0.0f);

    // An unknown name is refused with a single log line.
    EXPECT_FALSE(engine.LoadScene("NoSuchScene"));
    EXPECT_EQ(Log::CountContaining("NoSuchScene"), 1u);
}

}  // namespace
}  // namespace bc

namespace bc {
namespace {

// Keeps the radius it saw on waking. The start value of -1 tells a wheel that never woke apart
// from one that woke with a radius of 0.
struct Wheel : Component {
    float radius = 0;
    float radiusAtAwake = -1;
    void Awake() override { radiusAtAwake = radius; }
};

TEST(TemplateTest, BuildsAFreshTreeEachCopyWithFieldsSetBeforeAwake) {
    Log::SetEcho(false);
    Engine engine;
    // This function runs once for each copy and returns the root of the new tree. It sets the
    // radius right after adding the component, so the value seen in Awake proves that waking
    // waited for the function to finish.
    const Template wheelKit("WheelKit", [](Scene& scene, Transform* parent) -> GameObject& {
        GameObject& root = scene.CreateObject("Wheel", parent);
        root.AddComponent<Wheel>().radius = 0.4f;
        root.CreateChild("Tyre");
        return root;
    });
    GameObject& car = engine.activeScene().CreateObject("Car");
    GameObject& a = wheelKit.Instantiate(&car.transform());
    // The other overload places the copy in the world and gives it no parent here.
    GameObject& b = wheelKit.Instantiate(Vector3{5, 0, 0}, Quaternion::identity());
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.parent(), &car);
    EXPECT_FLOAT_EQ(a.GetComponent<Wheel>()->radiusAtAwake, 0.4f);
    EXPECT_FLOAT_EQ(b.transform().position().x, 5.0f);
    EXPECT_NE(b.transform().Find("Tyre"), nullptr);

    // A template without a build function still has to return an object, as callers get a
    // reference. They receive a named placeholder, and the log gets one line.
    const Template empty;
    GameObject& standIn = empty.Instantiate();
    EXPECT_EQ(standIn.name, "Missing template");
    EXPECT_EQ(Log::CountContaining("empty template"), 1u);
}

}  // namespace
}  // namespace bc

namespace bc {
namespace {

// Writes to its own field after destroying its object, as a button handler that closes its
// dialogue would. If the object went at once, that would touch freed memory.
struct SelfRemover : Component {
    bool stillHereAfterDestroy = false;
    void Press() {
        GameObject::Destroy(gameObject());
        stillHereAfterDestroy = !isDestroying() || gameObject().name == "Dialogue";
    }
};

TEST(OutsideCallTest, DestructionAndSceneSwitchWaitUntilTheCallIsOver) {
    Log::SetEcho(false);
    Engine engine;
    SceneRegistry::Add("OutsideCallTarget", [](Scene& s) { s.CreateObject("Target"); });
    Ref<SelfRemover> remover(engine.activeScene().CreateObject("Dialogue").AddComponent<SelfRemover>());
    {
        // While this lives, the engine treats the code as being inside a call: destruction and
        // scene loads are only noted, and both are carried out when the block ends.
        Engine::OutsideCall call(engine);
        remover->Press();  // the object must outlive its own press
        EXPECT_TRUE(remover);
        EXPECT_TRUE(remover->stillHereAfterDestroy);
        engine.LoadScene("OutsideCallTarget");
        // LoadScene has already been called, yet the old scene and its object are still in place.
        EXPECT_NE(engine.activeScene().Find("Dialogue"), nullptr);
    }
    EXPECT_FALSE(remover);
    EXPECT_NE(engine.activeScene().Find("Target"), nullptr);
}

}  // namespace
}  // namespace bc
