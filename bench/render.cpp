// Frame rate of the gameplay scene as a player sees it, driven by the
// autopilot, and the CPU cost of building and submitting its draw lists.
// Needs a GL context: run as
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen bench_render
// or under xvfb-run -s '-screen 0 1280x720x24'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "levelplay/Autopilot.h"
#include "levelplay/GameplayController.h"
#include "menus/EnviornmentSelection.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Presentation.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/window/GameWindow.h"
#include "scenes/AllScenes.h"
#include "support/AllocationCounter.h"
#include "support/GhostOfLevelOne.h"

namespace bc {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
// Past the objective screen and the start, the car up to speed; a change of
// quality level also compiles shader variants on their first draws.
constexpr int kWarmupFrames = 150;
// Every run measures the same stretch of road (fixed frame time, same
// start), so levels and qualities compare like for like.
constexpr int kMeasuredFrames = 360;

// CPU milliseconds used so far by the process's threads whose name passes
// `wanted`: steadier than the frame rate on a busy machine, as it leaves out
// time spent waiting for a core.
template <class Wanted>
double ThreadMilliseconds(Wanted wanted) {
    double ns = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::ifstream(task.path() / "comm") >> name;
        if (!wanted(std::string_view(name))) continue;
        double onCpu = 0;
        std::ifstream(task.path() / "schedstat") >> onCpu;
        ns += onCpu;
    }
    return ns * 1e-6;
}

// The software rasteriser's threads (llvmpipe names them "llvmpipe-N").
double RasteriserMilliseconds() {
    return ThreadMilliseconds([](std::string_view name) { return name.rfind("llvmpipe", 0) == 0; });
}

// Mesa's threaded GL dispatch thread ("<program>:gl0"), which works off the
// GL calls the game queued: vertex processing and triangle setup.
double DriverMilliseconds() {
    return ThreadMilliseconds([](std::string_view name) { return name.find(":gl") != std::string_view::npos; });
}

// The bench's own data folder: a player's stored ghosts never drive in it.
std::filesystem::path BenchDataDir() {
    static const auto dir = std::filesystem::temp_directory_path() / ("bc-bench-render-" + std::to_string(::getpid()));
    return dir;
}

// One level of the game in a window of the given size, the objective read
// and the autopilot at the wheel. Frames are not paced: the bench measures
// how fast they can come. Only one window lives at a time.
struct Drive {
    // What a player's window shows is built: the ground's mesh and paint,
    // the weather, the controls' painted looks (the game's runner says so
    // when it opens its window).
    Presentation::ShownScope shown;
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    std::unique_ptr<GameWindow> window;
    Engine engine;
    GameplayController* gameplay = nullptr;

    // `seed` seeds the game's random source first (0: as it stands).
    explicit Drive(int levelIndex, int width = 1280, int height = 720, std::uint64_t seed = 0) {
        Log::SetEcho(false);
        DataFolder::SetOverride(BenchDataDir());
        PlayerPrefs::Bind(store.get());
        PlayerPrefs::SetInt("SelectedLevel", levelIndex);
        // Driven as a returning player's replay: a first-time player's
        // tutorial card would sit over the view on level 1 and change what
        // its frames cost.
        PlayerPrefs::SetInt("StarsOfLevel11", 1);
        if (seed) Random::InitState(seed);
        scenes::RegisterAll();
        WindowOptions options{width, height, false, !std::getenv("DISPLAY"), "bench"};
        options.paced = false;
        window = GameWindow::Open(options);
        if (!window) return;
        engine.AddModule(*window);
        engine.LoadScene("Gameplay");
        engine.Frame(kFrameSeconds);
        engine.Frame(kFrameSeconds);
        gameplay = engine.activeScene().FindObjectOfType<GameplayController>();
        if (gameplay) gameplay->Ok_Objective();
        Autopilot::Of(engine.activeScene()).Engage(true);
    }
    ~Drive() {
        if (window) engine.RemoveModule(*window);
        PlayerPrefs::Bind(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrameSeconds);
    }
};

// The measured frames of a drive, with the counters every case reports.
void MeasureFrames(benchmark::State& state, Drive& drive) {
    double submit = 0;
    std::uint64_t allocations = 0, gameThreadAllocations = 0;
    const double rasterStart = RasteriserMilliseconds();
    const double driverStart = DriverMilliseconds();
    const GlRenderer& renderer = drive.window->renderer();
    float scale = renderer.worldScale();
    int scaleChanges = 0;
    for (auto _ : state) {
        const bench::AllocationScope scope;
        drive.engine.Frame(kFrameSeconds);
        allocations += scope.Count();
        gameThreadAllocations += scope.CountOnThisThread();
        submit += drive.window->lastSubmitMilliseconds();
        if (renderer.worldScale() != scale) ++scaleChanges, scale = renderer.worldScale();
    }
    const double frames = double(state.iterations());
    // The rasteriser threads' CPU milliseconds per frame, all of them together.
    state.counters["raster_ms"] = (RasteriserMilliseconds() - rasterStart) / frames;
    // The GL dispatch thread's CPU milliseconds per frame (0 without it).
    state.counters["driver_ms"] = (DriverMilliseconds() - driverStart) / frames;
    // Whole frames: game code and physics as well as drawing.
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // CPU milliseconds the game's thread spends building and submitting the
    // draw lists.
    state.counters["submit_ms"] = submit / frames;
    // Heap allocations anywhere in the process during a frame (0 = honest).
    state.counters["allocs_per_frame"] = double(allocations) / frames;
    // Those made on the game's thread: the rest are the GL driver's own
    // threads (llvmpipe compiling a shader variant on first use).
    state.counters["game_allocs_per_frame"] = double(gameThreadAllocations) / frames;
    // The share of the window's width and height the world was drawn at
    // when the run ended: where the dynamic resolution settled.
    state.counters["scale"] = renderer.worldScale();
    // How often it moved during the measured frames (0: it had settled).
    state.counters["scale_changes"] = scaleChanges;
    // The quality level the frames were drawn at (the scene's stored
    // settings apply theirs when it starts).
    state.counters["quality_drawn"] = QualitySettings::GetQualityLevel();
}

// The drive a case's first three arguments name: level index (0 = level 1,
// 3 = level 4 in the snow), quality, window height (the width 16:9 to it).
// None, with the case skipped, where no window can be opened.
std::unique_ptr<Drive> DriveOf(benchmark::State& state) {
    QualitySettings::SetQualityLevel(int(state.range(1)));
    const int height = int(state.range(2)), width = height * 16 / 9;
    auto drive = std::make_unique<Drive>(int(state.range(0)), width, height);
    if (drive->window) return drive;
    state.SkipWithError("no GL context (use xvfb-run or SDL_VIDEODRIVER=offscreen)");
    return nullptr;
}

void BM_GameplayFrame(benchmark::State& state) {
    const auto drive = DriveOf(state);
    if (!drive) return;
    drive->Frames(kWarmupFrames);
    MeasureFrames(state, *drive);
}
BENCHMARK(BM_GameplayFrame)
    ->ArgNames({"level", "quality", "height"})
    ->ArgsProduct({{0, 3}, {0, 3, 5}, {720, 1080}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

// Where the world's scale settles, run after run of the same drive: quality
// 3 at 1280 x 720 on levels 1, 4, 7 and 11, five runs each. The "spread"
// row is the largest settled scale less the smallest (and the same of the
// frame rate); a scale that settles on the same size every run keeps it
// under 0.2.
void BM_GameplaySettledScale(benchmark::State& state) { BM_GameplayFrame(state); }
BENCHMARK(BM_GameplaySettledScale)
    ->ArgNames({"level", "quality", "height"})
    ->ArgsProduct({{0, 3, 6, 10}, {3}, {720}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->ComputeStatistics("spread",
                        [](const std::vector<double>& v) {
                            if (v.empty()) return 0.0;
                            const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
                            return *hi - *lo;
                        });

// The same drive with the world's scale pinned (hundredths of the window's
// width and height): what each share of the pixels costs, and, between 100
// and 99, what scaling the world up into the window costs on its own.
void BM_GameplayPinnedScale(benchmark::State& state) {
    const auto drive = DriveOf(state);
    if (!drive) return;
    drive->window->renderer().PinWorldScale(float(state.range(3)) / 100);
    drive->Frames(kWarmupFrames);
    MeasureFrames(state, *drive);
}
BENCHMARK(BM_GameplayPinnedScale)
    ->ArgNames({"level", "quality", "height", "scale"})
    ->ArgsProduct({{0}, {3}, {1080}, {100, 99, 70, 50}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

// The pause screen over the same drive: the world behind it blurred and
// crawling at a hundredth of its speed, the screen's buttons at full rate.
// Compare with BM_GameplayFrame of the same arguments.
void BM_PausedFrame(benchmark::State& state) {
    const auto drive = DriveOf(state);
    if (!drive) return;
    if (!drive->gameplay) {
        state.SkipWithError("no gameplay controller");
        return;
    }
    drive->Frames(kWarmupFrames);
    drive->gameplay->PauseButtonPressed();
    drive->Frames(10);
    const RenderCounts before = drive->window->renderer().counts();
    MeasureFrames(state, *drive);
    const RenderCounts& after = drive->window->renderer().counts();
    // Of the measured frames, how many drew the blurred world anew.
    state.counters["blurs_made"] = double(after.blursMade - before.blursMade);
}
BENCHMARK(BM_PausedFrame)
    ->ArgNames({"level", "quality", "height"})
    ->Args({0, 3, 720})
    ->Args({3, 3, 720})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

// Level 1 at the default quality with the ghost of a finished run driving
// ahead (1) and without one (0), alternated in one process so both meet the
// same machine. The ghost is recorded first by a headless run of the level.
void BM_GameplayGhost(benchmark::State& state) {
    static const bool recorded = !bench::RecordGhostOfLevelOne(BenchDataDir()).empty();
    if (!recorded) {
        state.SkipWithError("the autopilot did not finish level 1");
        return;
    }
    const bool ghost = state.range(0) == 1;
    const std::filesystem::path file = BenchDataDir() / "ghosts" / "level0_vehicle0.ghost";
    const std::filesystem::path away = BenchDataDir() / "level0_vehicle0.ghost.away";
    std::error_code ec;
    if (ghost && !std::filesystem::exists(file)) std::filesystem::rename(away, file, ec);
    if (!ghost && std::filesystem::exists(file)) std::filesystem::rename(file, away, ec);
    QualitySettings::SetQualityLevel(3);
    Drive drive(0);
    if (!drive.window) {
        state.SkipWithError("no GL context (use xvfb-run or SDL_VIDEODRIVER=offscreen)");
        return;
    }
    drive.Frames(kWarmupFrames);
    MeasureFrames(state, drive);
}
BENCHMARK(BM_GameplayGhost)
    ->ArgName("ghost")
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

// Level 2 (forest) in two of its drawn looks, the same stretch of road:
// 0 = a clear day, 1 = a rainy night (rain round the camera, drops on the
// screen, headlights, night sky). The seed is the first that draws the look.
void BM_GameplayLook(benchmark::State& state) {
    using Sel = EnviornmentSelection;
    const bool rainyNight = state.range(0) == 1;
    std::uint64_t seed = 1;
    for (;; ++seed) {
        RandomSource r(seed);
        const Sel::Choice c = Sel::Decide(1, r);
        if (c.phase == (rainyNight ? Sel::Night_ : Sel::Day_) && c.rain == rainyNight) break;
    }
    QualitySettings::SetQualityLevel(int(state.range(1)));
    Drive drive(1, 1280, 720, seed);
    if (!drive.window) {
        state.SkipWithError("no GL context (use xvfb-run or SDL_VIDEODRIVER=offscreen)");
        return;
    }
    const Sel* sel = drive.engine.activeScene().FindObjectOfType<Sel>();
    if (!sel || sel->chosen().rain != rainyNight) {
        state.SkipWithError("the seed did not draw the look");
        return;
    }
    drive.Frames(kWarmupFrames);
    std::uint64_t gameThreadAllocations = 0;
    const double rasterStart = RasteriserMilliseconds();
    for (auto _ : state) {
        const bench::AllocationScope scope;
        drive.engine.Frame(kFrameSeconds);
        gameThreadAllocations += scope.CountOnThisThread();
    }
    const double frames = double(state.iterations());
    state.counters["raster_ms"] = (RasteriserMilliseconds() - rasterStart) / frames;
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["game_allocs_per_frame"] = double(gameThreadAllocations) / frames;
}
BENCHMARK(BM_GameplayLook)
    ->ArgNames({"rainy_night", "quality"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 5})
    ->Args({1, 5})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

// Building the main camera's lists alone (no GPU): culling, detail choice,
// sorting, at quality 0 on level 1.
void BM_BuildDrawList(benchmark::State& state) {
    QualitySettings::SetQualityLevel(0);
    Drive drive(0);
    if (!drive.window) {
        state.SkipWithError("no GL context (use xvfb-run or SDL_VIDEODRIVER=offscreen)");
        return;
    }
    drive.Frames(kWarmupFrames);
    const Camera* cam = Camera::main();
    if (!cam) {
        state.SkipWithError("the gameplay scene has no main camera");
        return;
    }
    DrawList list;
    const Matrix4x4 vp = cam->projectionMatrix(1280.0f / 720) * cam->worldToCameraMatrix();
    for (auto _ : state) {
        BuildDrawList(vp, cam->transform().position(), false, 0, list);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.counters["draws"] = double(list.opaque.size() + list.transparent.size());
    state.counters["culled"] = double(list.culled);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// With BC_RENDER_SHOTS=<folder>, saves the driven view of levels 1 and 4 at
// qualities 0 and 5 as gameplay_l<level>_q<quality>.png there first, to
// check the look by eye.
void SaveShots() {
    const char* folder = std::getenv("BC_RENDER_SHOTS");
    if (!folder) return;
    for (int level : {0, 3})
        for (int q : {0, 5}) {
            QualitySettings::SetQualityLevel(q);
            Drive drive(level);
            if (!drive.window) return;
            drive.Frames(kWarmupFrames);
            drive.window->SaveScreenshot(std::string(folder) + "/gameplay_l" + std::to_string(level + 1) + "_q" +
                                         std::to_string(q) + ".png");
        }
}

}  // namespace
}  // namespace bc

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bc::SaveShots();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
