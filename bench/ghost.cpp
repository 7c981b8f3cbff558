// The ghost of a course's best run: what recording costs a frame and
// allocates, how large a minute of run is on disk, and how long reading a
// stored ghost and building its model takes at level load.
//
// Recording: level 1 driven by the autopilot, headless; the recorder's own
// per-frame step is timed alone (the rest of the frame is not counted), on
// every frame, the ones that take a sample and the ones that do not.
// Reading: the file's pages are dropped from the page cache before each read
// (posix_fadvise), so the read is cold as far as the kernel lets a process
// make it (its directory entry and the disk's own cache stay warm).
// The frame rate with and without a ghost is BM_GameplayGhost in bench_render.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "ghosts/GhostFile.h"
#include "ghosts/GhostLibrary.h"
#include "ghosts/GhostModel.h"
#include "ghosts/GhostRecorder.h"
#include "levelplay/Autopilot.h"
#include "levelplay/GameplayController.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/AllScenes.h"
#include "support/AllocationCounter.h"
#include "support/GhostOfLevelOne.h"

namespace bc {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

std::filesystem::path BenchDataDir() {
    static const auto dir = std::filesystem::temp_directory_path() / ("bc-bench-ghost-" + std::to_string(::getpid()));
    return dir;
}

// Level 1 in the gameplay scene, headless, on the bench's own store and folder.
struct Level {
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
    GameplayController* gameplay = nullptr;

    Level() {
        Log::SetEcho(false);
        DataFolder::SetOverride(BenchDataDir());
        PlayerPrefs::Bind(store.get());
        PlayerPrefs::SetInt("StarsOfLevel11", 1);
        PlayerPrefs::SetInt("SelectedLevel", 0);
        scenes::RegisterAll();
        engine.LoadScene("Gameplay");
        engine.Frame(kFrameSeconds);
        gameplay = engine.activeScene().FindObjectOfType<GameplayController>();
    }
    ~Level() { PlayerPrefs::Bind(nullptr); }
};

void BM_GhostRecordingFrame(benchmark::State& state) {
    Level level;
    auto* recorder = level.engine.activeScene().FindObjectOfType<GhostRecorder>();
    if (!level.gameplay || !recorder) {
        state.SkipWithError("the gameplay scene has no ghost recorder");
        return;
    }
    level.gameplay->Ok_Objective();
    Autopilot::Of(level.engine.activeScene()).Engage(true);
    recorder->SetEnabled(false);  // stepped by hand below, and timed alone
    std::uint64_t allocations = 0;
    double slowest = 0;
    for (auto _ : state) {
        level.engine.Frame(kFrameSeconds);
        const bench::AllocationScope scope;
        const auto start = std::chrono::steady_clock::now();
        recorder->LateUpdate();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += scope.CountOnThisThread();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["slowest_us"] = slowest * 1e6;
    state.counters["samples"] = double(recorder->run().sampleCount());
}
// 30 s of the drive, well inside the level (about 36 s for the autopilot).
BENCHMARK(BM_GhostRecordingFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30 * 60);

// The file of a real run of level 1, per minute of the run; and what a
// minute of a six-wheeled vehicle's run with eight checkpoints comes to.
void BM_GhostFileBytes(benchmark::State& state) {
    const std::filesystem::path file = bench::RecordGhostOfLevelOne(BenchDataDir());
    if (file.empty()) {
        state.SkipWithError("the autopilot did not finish level 1");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(std::filesystem::file_size(file));
    const auto run = GhostLibrary::Load(0, 0);
    const double bytes = double(std::filesystem::file_size(file));
    state.counters["run_seconds"] = run ? run->time : 0;
    state.counters["kB_per_minute"] = run ? bytes / 1000 / (run->time / 60) : 0;
    const auto minute = static_cast<std::size_t>(60 / GhostRun::kSampleInterval);
    state.counters["six_wheels_kB_per_minute"] = double(GhostFile::SizeOf(6, 8, minute)) / 1000;
}
BENCHMARK(BM_GhostFileBytes)->Iterations(1);

void DropFromPageCache(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Reading the stored ghost (arg 0), and reading it and building its
// translucent model from the scene's vehicle (arg 1): what a level load adds.
void BM_GhostLoad(benchmark::State& state) {
    const std::filesystem::path file = bench::RecordGhostOfLevelOne(BenchDataDir());
    if (file.empty()) {
        state.SkipWithError("the autopilot did not finish level 1");
        return;
    }
    Level level;
    GameObject* vehicle = level.gameplay ? level.gameplay->currentVehicle.get() : nullptr;
    if (!vehicle) {
        state.SkipWithError("no vehicle in the gameplay scene");
        return;
    }
    std::array<const GameObject*, GhostRun::kMostWheels> holders;
    const std::size_t wheels = WheelHoldersOf(*vehicle, holders);
    const bool build = state.range(0) == 1;
    std::size_t parts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DropFromPageCache(file);
        state.ResumeTiming();
        const auto run = GhostLibrary::Load(0, 0);
        if (build && run) {
            GameObject& holder = level.engine.activeScene().CreateObject("BenchGhost");
            const GhostModel model = GhostModel::Build(holder, *vehicle, holders, wheels);
            parts = model.materials.size();
            state.PauseTiming();
            GameObject::Destroy(holder);
            level.engine.Frame(0);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(run);
    }
    state.counters["file_kB"] = double(std::filesystem::file_size(file)) / 1000;
    if (build) state.counters["model_materials"] = double(parts);
}
BENCHMARK(BM_GhostLoad)->ArgName("build_model")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
