// A whole level as the game runs it headless. Cold figures come from fresh
// processes (bench_level_run, started once per sample) with the land cache
// cleared or filled; a warm reload is timed inside one process; whole
// levels are timed from process start to result beside the driving alone,
// for every level; and the game's cost over its physics and the heap
// allocations of a steady driving frame are measured in process.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/Autopilot.h"
#include "levelplay/CollisionDetector.h"
#include "levelplay/GameplayController.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/CacheFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/AllScenes.h"
#include "support/AllocationCounter.h"
#include "support/ChildProcess.h"

namespace {

constexpr float kStep = 0.02f;  // one fixed step a frame

// A data folder of the bench's own (prefs.sqlite and cache/ inside), so a
// player's progress and cache are never touched.
std::filesystem::path BenchDataDir() {
    static const auto dir = std::filesystem::temp_directory_path() / ("bc-bench-level-" + std::to_string(::getpid()));
    return dir;
}

struct Level {
    std::unique_ptr<bc::PreferenceStore> store = bc::PreferenceStore::InMemory();
    bc::Engine engine;
    std::unique_ptr<bc::AudioDevice> sound;  // the null output, when the level is heard

    explicit Level(int index, bool heard = false) {
        bc::Log::SetEcho(false);
        if (heard) {  // open before the scene is built, as the game does: its clips are made at build
            sound = bc::AudioDevice::Open(false);
            engine.AddModule(*sound);
        }
        bc::CacheFolder::SetOverride(BenchDataDir() / "cache");
        bc::PlayerPrefs::Bind(store.get());
        bc::PlayerPrefs::SetInt("SelectedLevel", index);
        // A returning player's replay: a first-time player's tutorial on
        // level 1 holds the clock until each control is tried.
        bc::PlayerPrefs::SetInt("StarsOfLevel11", 1);
        bc::scenes::RegisterAll();
        engine.LoadScene("Gameplay");
        engine.Frame(kStep);
        engine.Frame(kStep);
    }
    ~Level() {
        if (sound) engine.RemoveModule(*sound);
        bc::PlayerPrefs::Bind(nullptr);
    }

    bc::GameplayController& gameplay() { return *engine.activeScene().FindObjectOfType<bc::GameplayController>(); }
    void Drive() {
        gameplay().Ok_Objective();
        bc::Autopilot::Of(engine.activeScene()).Engage(true);
    }
    bool finished() {
        if (!completeScreen) completeScreen = engine.Find("GameCompleteScreen");
        return completeScreen && completeScreen->activeInHierarchy();
    }
    bc::Ref<bc::GameObject> completeScreen;

    // The vehicle's wheel inputs of one frame, so the physics alone can be
    // given exactly what the game gave it.
    struct WheelInputs {
        float motor, brake, steer;
    };
    std::vector<bc::WheelCollider*> wheels() {
        std::vector<bc::WheelCollider*> out;
        gameplay().currentVehicle->GetComponentsInChildren<bc::WheelCollider>(out);
        return out;
    }
};

// ---- fresh processes ------------------------------------------------------

const std::string kProbe = std::string(BC_BENCH_PROBE_DIR) + "/bench_level_run";

void ClearLandCache() { std::filesystem::remove_all(BenchDataDir() / "cache"); }

bc::bench::ChildRun Probe(int level, const char* mode, benchmark::State& state) {
    bc::bench::ChildRun run = bc::bench::RunChild({kProbe, std::to_string(level), BenchDataDir().string(), mode});
    if (run.exitCode != 0) state.SkipWithError(("bench_level_run failed: " + run.output).c_str());
    return run;
}

// Sums of the probe's fields over the samples, reported as means.
struct Means {
    std::vector<std::pair<std::string, double>> sums;
    int samples = 0;
    void Add(const std::string& output, std::initializer_list<const char*> keys) {
        if (sums.empty())
            for (const char* k : keys) sums.push_back({k, 0.0});
        for (auto& [k, sum] : sums) sum += bc::bench::Field(output, k);
        ++samples;
    }
    void Report(benchmark::State& state) const {
        for (const auto& [k, sum] : sums) state.counters[k] = samples ? sum / samples : 0;
    }
};

// From main() to the first frame of "Gameplay" in a fresh process, with the
// land cache empty (the land is shaped and written) or filled (read back).
// The time is the game's own work from main() on; process_ms adds what the
// program costs before main() (loading it and its libraries, static set-up)
// and its teardown. The program's files are in the page cache after the
// first sample: a first run after boot would also read them from disk.
void BM_ColdLoadFreshProcess(benchmark::State& state) {
    const bool filled = state.range(0) != 0;
    ClearLandCache();
    if (filled) Probe(0, "load", state);
    Means means;
    double process = 0;
    for (auto _ : state) {
        if (!filled) ClearLandCache();
        const auto run = Probe(0, "load", state);
        state.SetIterationTime(bc::bench::Field(run.output, "to_first_frame_ms") / 1000.0);
        means.Add(run.output, {"startup_ms", "build_ms", "build_cpu_ms", "first_frame_ms"});
        process += run.wallSeconds;
    }
    means.Report(state);
    state.counters["process_ms"] = process * 1000.0 / static_cast<double>(state.iterations());
    state.SetLabel(filled ? "land cache filled" : "land cache empty");
}
BENCHMARK(BM_ColdLoadFreshProcess)
    ->ArgName("cache_filled")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The same into an offscreen window (needs a display: Xvfb or EGL), with
// the cache folder empty (a first launch: the land is shaped, the ground,
// the controls and the card painted and the letters baked, and all of it
// written) or filled as a second launch finds it. startup_ms includes
// opening the window and the GL context and the start-up screen's first
// frame, in which the driver compiles the shaders it draws with; build_ms
// is the game's alone (no GL call is made while a scene is built);
// first_frame_ms includes the driver taking in every mesh and texture and
// compiling what the start-up screen did not draw; second_frame_ms is a
// frame once that is done.
void BM_ColdLoadFreshProcessWindowed(benchmark::State& state) {
    const bool filled = state.range(0) != 0;
    ClearLandCache();
    Probe(0, "window", state);
    Means means;
    for (auto _ : state) {
        if (!filled) ClearLandCache();
        const auto run = Probe(0, "window", state);
        state.SetIterationTime(bc::bench::Field(run.output, "to_first_frame_ms") / 1000.0);
        means.Add(
            run.output,
            {"startup_ms", "build_ms", "build_cpu_ms", "first_frame_ms", "first_frame_cpu_ms", "second_frame_ms"});
    }
    means.Report(state);
    state.SetLabel(filled ? "cache filled" : "cache empty");
}
BENCHMARK(BM_ColdLoadFreshProcessWindowed)
    ->ArgName("cache_filled")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// A restart or the next level: the gameplay scene built again in the same
// process, to its first frame (its land is kept in memory by then).
void BM_WarmReload(benchmark::State& state) {
    Level level(0);
    for (auto _ : state) {
        level.engine.LoadScene("Gameplay");
        level.engine.Frame(kStep);
    }
}
BENCHMARK(BM_WarmReload)->Unit(benchmark::kMillisecond);

// A whole level in a fresh process, cache filled, from the spawn to the
// result (the complete screen), at the game's headless frame of 1/60 s.
// x_real_time is game time over that whole wall time; driving_x_real_time
// over the driving alone (autopilot engaged to result).
void BM_WholeLevelFromProcessStart(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    Probe(index, "load", state);  // the cache holds this level's land
    double wall = 0, driving = 0, simulated = 0;
    int finished = 0;
    for (auto _ : state) {
        const auto run = Probe(index, "drive", state);
        state.SetIterationTime(run.wallSeconds);
        wall += run.wallSeconds;
        driving += bc::bench::Field(run.output, "drive_ms") / 1000.0;
        simulated += bc::bench::Field(run.output, "simulated_s");
        finished += static_cast<int>(bc::bench::Field(run.output, "finished"));
    }
    state.counters["x_real_time"] = wall > 0 ? simulated / wall : 0;
    state.counters["driving_x_real_time"] = driving > 0 ? simulated / driving : 0;
    state.counters["game_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["finished"] = finished;
}
BENCHMARK(BM_WholeLevelFromProcessStart)
    ->ArgName("level")
    ->DenseRange(0, 11)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// ---- in process -------------------------------------------------------------

// Game and physics alone, side by side: the ratio is what the game costs on
// top of its physics.
void BM_LevelRunByAutopilot(benchmark::State& state) {
    double gameSeconds = 0, physicsSeconds = 0, simulated = 0;
    std::vector<Level::WheelInputs> recorded;
    for (auto _ : state) {
        int frames = 0;
        {
            Level level(0);
            level.Drive();
            const auto wheels = level.wheels();
            recorded.clear();
            recorded.reserve(20000 * wheels.size());
            const auto start = std::chrono::steady_clock::now();
            while (!level.finished() && frames < 20000) {
                level.engine.Frame(kStep);
                ++frames;
                for (const auto* w : wheels) recorded.push_back({w->motorTorque, w->brakeTorque, w->steerAngle});
            }
            gameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            simulated += frames * kStep;
        }
        {
            // The same scene and vehicle, its physics stepped as often and
            // given the wheel inputs the game gave: nothing of the game runs.
            Level level(0);
            level.Drive();
            auto* world = level.engine.activeScene().FindSystem<bc::PhysicsWorld>();
            const auto wheels = level.wheels();
            std::size_t next = 0;
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < frames; ++i) {
                for (auto* w : wheels) {
                    const Level::WheelInputs& in = recorded[next++];
                    w->motorTorque = in.motor;
                    w->brakeTorque = in.brake;
                    w->steerAngle = in.steer;
                }
                world->FixedStep(kStep);
            }
            physicsSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    state.counters["sim_s_per_wall_s"] = simulated / gameSeconds;
    state.counters["physics_alone_sim_s_per_wall_s"] = simulated / physicsSeconds;
    state.counters["game_over_physics"] = gameSeconds / physicsSeconds;
}
BENCHMARK(BM_LevelRunByAutopilot)->Unit(benchmark::kMillisecond)->Iterations(3);

// Heap allocations (operator new and Bullet's) of driving frames at 60 fps,
// after 5 s up to speed: 10 s of the level, in which the autopilot passes a
// checkpoint and the next gate's collider is switched on (it builds its
// shape then: the only allocations seen).
void BM_DrivingFrameAllocations(benchmark::State& state) {
    Level level(0);
    level.Drive();
    for (int i = 0; i < 300; ++i) level.engine.Frame(1.0f / 60.0f);  // up to speed
    // 600 frames (10 s) of driving: still short of the finish.
    const bc::bench::AllocationScope allocations;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        level.engine.Frame(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
}
BENCHMARK(BM_DrivingFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same heard: the engine's pitch and loudness, the environment's bed,
// the rain and wind loops (heard or not, they are mixed), published each
// frame and mixed as the device's thread would (a frame's 735 samples).
void BM_HeardDrivingFrameAllocations(benchmark::State& state) {
    Level level(0, true);
    level.Drive();
    std::vector<float> buffer(2 * 735);
    for (int i = 0; i < 300; ++i) {
        level.engine.Frame(1.0f / 60.0f);
        level.sound->MixForTest(buffer.data(), 735);
    }
    const bc::bench::AllocationScope allocations;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        level.engine.Frame(1.0f / 60.0f);
        level.sound->MixForTest(buffer.data(), 735);
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.counters["sounds_mixed"] = static_cast<double>(level.sound->liveVoices());
}
BENCHMARK(BM_HeardDrivingFrameAllocations)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The same over each level's whole drive, from 5 s after the start to the
// frame the finish trigger is reached (the finish sequence and the complete
// screen are not driving): cones knocked, gates switched on, parts broken
// and every contact the course makes on the way.
void BM_WholeDriveAllocations(benchmark::State& state) {
    for (auto _ : state) {
        Level level(static_cast<int>(state.range(0)));
        level.Drive();
        for (int i = 0; i < 300; ++i) level.engine.Frame(1.0f / 60.0f);
        const auto* finish = level.engine.activeScene().FindObjectOfType<bc::CollisionDetector>();
        const bc::bench::AllocationScope allocations;
        std::uint64_t frames = 0;
        while (finish && !finish->finishReached() && frames < 60 * 300) {
            level.engine.Frame(1.0f / 60.0f);
            ++frames;
        }
        state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
        state.counters["frames"] = static_cast<double>(frames);
    }
}
BENCHMARK(BM_WholeDriveAllocations)->ArgName("level")->DenseRange(0, 11)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(BenchDataDir());
    return 0;
}
