/*
 * Steps an Engine frame by frame and checks what its components have scheduled: calls made by name
 * after a delay, and coroutines that wait for a frame, a time, a condition, a child or an
 * operation. The components do no real work; they count calls or record numbered steps, so a test
 * runs some frames and compares the record with what should have happened by then. The time scale
 * is set through static calls and outlives the fixture's engine, so a test that changes it puts it
 * back to 1. Two plain tests at the end cover event listeners and the seeded random source.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace bc {
namespace {

// Its methods are reached by the strings in the message table, not by direct calls, so a method
// missing from the table cannot be invoked or sent by name.
struct Ticker : Component {
    int ticks = 0;
    int rings = 0;
    void Tick() { ++ticks; }
    void Ring() { ++rings; }
    BC_MESSAGES(Ticker, {"Tick", &Ticker::Tick}, {"Ring", &Ticker::Ring})
};

class SchedulingTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetEcho(false); }
    // At the default step 60 frames make one second, which is how the frame counts below turn into
    // seconds.
    void Run(int frames, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine.Frame(dt);
    }
    Engine engine;
};

TEST_F(SchedulingTest, NamedCallsRunInScaledTimeAndCancelByName) {
    Ticker& t = engine.activeScene().CreateObject("T").AddComponent<Ticker>();
    // First due at 0.1 s and then every 0.1 s, so the tenth call falls at 1.0 s, the last moment
    // of the first run.
    t.InvokeRepeating("Tick", 0.1f, 0.1f);
    t.Invoke("Ring", 0.5f);
    EXPECT_TRUE(t.IsInvoking("Tick"));
    Run(60);  // one second
    EXPECT_EQ(t.ticks, 10);
    EXPECT_EQ(t.rings, 1);
    EXPECT_FALSE(t.IsInvoking("Ring"));

    // 60 frames at this scale add 0.01 s of game time, less than the 0.1 s between ticks, so the
    // count must stay at 10.
    Time::SetTimeScale(0.01f);
    Run(60);  // a hundredth of a second of game time
    EXPECT_EQ(t.ticks, 10);
    // Full speed has to return before the cancel is checked: at the slow scale a missing tick
    // would prove nothing.
    Time::SetTimeScale(1);
    t.CancelInvoke("Tick");
    Run(60);
    EXPECT_EQ(t.ticks, 10);
    EXPECT_FALSE(t.IsInvoking());
}

TEST_F(SchedulingTest, UnknownNamesAreIgnored) {
    GameObject& o = engine.activeScene().CreateObject("T");
    Ticker& t = o.AddComponent<Ticker>();
    o.SendMessage("Tick");
    o.SendMessage("NoSuchOperation");
    EXPECT_EQ(t.ticks, 1);
    t.Invoke("NoSuchOperation", 0);
    EXPECT_FALSE(t.IsInvoking());
    // The unknown name was used twice, once sent and once invoked, but exactly one log line may
    // mention it.
    EXPECT_EQ(Log::CountContaining("NoSuchOperation"), 1u);
}

TEST_F(SchedulingTest, CallsOfDestroyedComponentNeverRun) {
    GameObject& o = engine.activeScene().CreateObject("T");
    o.AddComponent<Ticker>().Invoke("Tick", 0.1f);
    GameObject::Destroy(o);
    // Half a second, well past the 0.1 s delay. The component is gone by now, so the scheduler's
    // size is checked instead of a tick count.
    Run(30);
    EXPECT_EQ(engine.scheduler().size(), 0u);
}

// The numbers in steps show how far each coroutine got; 10 and 11 come from the child and must
// land between the parent's 4 and 5.
struct Waiter : Component {
    std::vector<int> steps;
    bool flag = false;
    Coroutine Child() {
        steps.push_back(10);
        co_await WaitForSeconds{0.5f};
        steps.push_back(11);
    }
    Coroutine Routine() {
        steps.push_back(1);
        co_await NextFrame{};
        steps.push_back(2);
        co_await WaitForSeconds{1.0f};
        steps.push_back(3);
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back(4);
        co_await Child();
        steps.push_back(5);
    }
};

TEST_F(SchedulingTest, CoroutineWaitsForFramesTimeConditionsAndChildren) {
    Waiter& w = engine.activeScene().CreateObject("W").AddComponent<Waiter>();
    w.StartCoroutine(w.Routine());
    // Starting a coroutine runs it at once up to its first wait, so step 1 is there before any
    // frame.
    EXPECT_EQ(w.steps, (std::vector<int>{1}));
    Run(1);
    EXPECT_EQ(w.steps, (std::vector<int>{1, 2}));
    // The one-second wait began in the frame just run, so 59 more frames leave it a sixtieth
    // short; the two after that carry it past the end.
    Run(59);
    EXPECT_EQ(w.steps.size(), 2u);
    Run(2);
    EXPECT_EQ(w.steps, (std::vector<int>{1, 2, 3}));
    Run(5);
    EXPECT_EQ(w.steps.size(), 3u);
    w.flag = true;
    Run(1);
    // One frame both ends the condition's wait and runs the child up to its own first wait.
    EXPECT_EQ(w.steps, (std::vector<int>{1, 2, 3, 4, 10}));
    // Half a second is 30 frames; the extra one keeps rounding in the summed steps from deciding
    // the result.
    Run(31);
    EXPECT_EQ(w.steps, (std::vector<int>{1, 2, 3, 4, 10, 11, 5}));
    EXPECT_EQ(engine.coroutines().size(), 0u);
}

TEST_F(SchedulingTest, CoroutineStopsWhenObjectGoesInactive) {
    GameObject& o = engine.activeScene().CreateObject("W");
    Waiter& w = o.AddComponent<Waiter>();
    w.StartCoroutine(w.Routine());
    o.SetActive(false);
    o.SetActive(true);
    // Two seconds would have been enough for steps 2 and 3, so a lone 1 shows that activating the
    // object again does not resume the coroutine.
    Run(120);
    EXPECT_EQ(w.steps, (std::vector<int>{1}));
}

struct Operation : AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
};

struct OperationWaiter : Component {
    bool finished = false;
    // The pointer is taken by value because a coroutine keeps its parameters in its own frame,
    // which holds the operation alive across the wait; a reference could dangle.
    Coroutine Routine(std::shared_ptr<const AsyncOperation> op) {
        co_await WaitFor{op};
        finished = true;
    }
};

TEST_F(SchedulingTest, CoroutineWaitsForAsyncOperation) {
    auto& w = engine.activeScene().CreateObject("W").AddComponent<OperationWaiter>();
    auto op = std::make_shared<Operation>();
    w.StartCoroutine(w.Routine(op));
    Run(10);
    EXPECT_FALSE(w.finished);
    op->done = true;
    Run(1);
    EXPECT_TRUE(w.finished);
}

TEST(EventTest, InvokesListenersInOrder) {
    Event<int> e;
    std::vector<int> seen;
    e.AddListener([&](int v) { seen.push_back(v); });
    e.AddListener([&](int v) { seen.push_back(v * 10); });
    e.Invoke(3);
    EXPECT_EQ(seen, (std::vector<int>{3, 30}));
}

TEST(RandomTest, SameSeedSameDrawsAndRangesHold) {
    RandomSource a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper bound, giving -3 to 3, while the float range
        // below may return its upper bound.
        const int x = a.Range(-3, 4);
        EXPECT_EQ(x, b.Range(-3, 4));
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        const float f = a.Range(2.0f, 5.0f);
        // The result is dropped, but the draw keeps b level with a; without it the next integer
        // comparison would be between different places in the sequence.
        b.Range(2.0f, 5.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 5.0f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
}  // namespace bc
