/*
 * Opens a fresh allocation scope around each engine frame and sums its two counts, so nothing
 * allocated between frames is counted; the sums become per-frame averages only after the loop has
 * ended.
 */
#include "support/FrameAllocations.h"

#include <cstdint>

#include "platform/core/Engine.h"
#include "support/AllocationCounter.h"

namespace bc::bench {

void RunCountedFrames(benchmark::State& state, Engine& engine, float frameSeconds) {
    std::uint64_t all = 0, game = 0;
    for (auto _ : state) {
        const AllocationScope scope;
        engine.Frame(frameSeconds);
        all += scope.Count();
        game += scope.CountOnThisThread();
    }
    const double frames = double(state.iterations());
    state.counters["allocs_per_frame"] = double(all) / frames;
    state.counters["game_allocs_per_frame"] = double(game) / frames;
}

}  // namespace bc::bench
