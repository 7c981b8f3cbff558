#pragma once
// The steady-frame loop of the allocation benches: one whole frame of the
// engine per benchmark iteration, reported as "allocs_per_frame" (every
// thread) and "game_allocs_per_frame" (the game's thread alone).
#include <benchmark/benchmark.h>

namespace bc {
class Engine;
}

namespace bc::bench {

void RunCountedFrames(benchmark::State& state, Engine& engine, float frameSeconds);

}  // namespace bc::bench
