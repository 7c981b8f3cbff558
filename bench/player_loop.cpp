// The player loop's own cost: a frame of a scene with 1,000 idle components
// (each has an Update that does nothing), and the heap allocations of a
// steady-state frame, which must be zero.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "support/AllocationCounter.h"

namespace {

struct Idle : bc::Component {
    int calls = 0;
    void Update() override { benchmark::DoNotOptimize(++calls); }
};

// Something that waits on the scheduler and a coroutine, as game scenes do.
struct Waiting : bc::Component {
    int ticks = 0;
    void Tick() { ++ticks; }
    BC_MESSAGES(Waiting, {"Tick", &Waiting::Tick})
    bc::Coroutine Loop() {
        for (;;) co_await bc::WaitForSeconds{0.5f};
    }
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
    bc::Log::SetEcho(false);
    bc::Engine engine;
    bc::Scene& scene = engine.activeScene();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene.CreateObject("Idle").AddComponent<Idle>();
    auto& waiting = scene.CreateObject("Waiting").AddComponent<Waiting>();
    waiting.InvokeRepeating("Tick", 0.1f, 0.1f);
    waiting.StartCoroutine(waiting.Loop());
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);  // warm up: starts, first calls

    const bc::bench::AllocationScope allocations;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        engine.Frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.counters["components"] = count;
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
