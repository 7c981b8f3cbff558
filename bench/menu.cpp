// The main menu: how long after the start-up animation it takes to show,
// how long the scene takes to build, and its frame rate and allocations as
// a player sees it. Needs a GL context for the window figures: run as
//   LP_NUM_THREADS=2 SDL_VIDEODRIVER=offscreen bench_menu
// or under xvfb-run -s '-screen 0 1280x720x24'.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/AdScreen.h"
#include "menus/QORNStartLoading.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/adsdk/StandInNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/IdleFrameInterval.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/window/GameWindow.h"
#include "rewards/DailyRewardDialogueHandler.h"
#include "scenes/AllScenes.h"
#include "support/AllocationCounter.h"

namespace bc {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kWarmupFrames = 120;  // the panels have slid in, shaders compiled
constexpr int kMeasuredFrames = 360;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::unique_ptr<GameWindow> OpenWindow() {
    return GameWindow::Open({1280, 720, false, !std::getenv("DISPLAY"), "bench"});
}

// A launch as the player's is: a fresh progress file, the window, then the
// start-up scene stepped in real time (as the windowed game steps it) until
// the first frame of "MainMenu" has been drawn. The figure is what that
// takes beyond the start-up scene's own wait (its animation time and the
// grace after it). The first launch of the process reads sprites, letters,
// sounds and vehicle files; later iterations find them in memory. Every
// launch opens a window of its own, so the driver compiles its shaders
// afresh each time. Two caches on disk are as earlier runs left them: the
// game's (painted sprites and letters) and the driver's (Mesa's compiled
// shaders). A machine's very first launch has neither: time it with
//   XDG_CACHE_HOME=<an empty folder> MESA_SHADER_CACHE_DISABLE=true
// Argument: paced 1 holds frames to the display's rate, as the player's
// window does; paced 0 runs them as fast as they go, as scripted runs and
// automation do.
// Not included: starting the process itself (loading the binary and its
// libraries), which farm-bench can time as a whole.
void BM_LaunchToMainMenu(benchmark::State& state) {
    Log::SetEcho(false);
    scenes::RegisterAll();
    const double wait = (QORNStartLoading().AnimationTime + QORNStartLoading::kGraceSeconds) * 1000.0;
    double first = -1, total = 0;
    int scenes = 0;
    for (auto _ : state) {
        const auto folder = std::filesystem::temp_directory_path() /
            ("bc-bench-menu-" + std::to_string(::getpid()) + "-" + std::to_string(scenes++));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const auto start = Clock::now();
        auto store = PreferenceStore::Open(folder / "prefs.sqlite");
        PlayerPrefs::Bind(store.get());
        auto window = OpenWindow();
        if (!window) {
            state.SkipWithError("no GL context (use xvfb-run or SDL_VIDEODRIVER=offscreen)");
            return;
        }
        window->SetPaced(state.range(0) != 0);
        {
            Engine engine;
            engine.AddModule(*window);
            engine.LoadScene(scenes::FirstScene());
            auto last = Clock::now();
            bool drawnInMenu = false;
            while (!drawnInMenu) {
                const bool inMenu = engine.activeScene().name() == "MainMenu";
                const auto now = Clock::now();
                engine.Frame(std::chrono::duration<float>(now - last).count());
                last = now;
                drawnInMenu = inMenu;  // a whole frame of the menu has run and been drawn
            }
            const double beyond = MillisecondsSince(start) - wait;
            state.SetIterationTime(beyond / 1000.0);
            if (first < 0) first = beyond;
            total += beyond;
            engine.RemoveModule(*window);
        }
        window.reset();
        PlayerPrefs::Bind(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    state.counters["first_beyond_wait_ms"] = first;
    state.counters["mean_beyond_wait_ms"] = total / double(state.iterations());
}
BENCHMARK(BM_LaunchToMainMenu)
    ->ArgNames({"paced"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// Building "MainMenu" (its vehicle, backdrop and panels), headless, with the
// switch and the first wake-ups; the scene left behind is torn down outside
// the timing. The first build of the process paints the sprites and reads
// the vehicle file; its figure is reported apart.
void BM_LoadMainMenuScene(benchmark::State& state) {
    Log::SetEcho(false);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    scenes::RegisterAll();
    Engine engine;
    // The benchmark library calls this more than once: only the first build
    // of the process is cold.
    static const double firstMs = [&engine] {
        const auto start = Clock::now();
        engine.LoadScene("MainMenu");
        return MillisecondsSince(start);
    }();
    for (auto _ : state) {
        state.PauseTiming();
        engine.LoadScene("BalanceTest");
        state.ResumeTiming();
        engine.LoadScene("MainMenu");
    }
    state.counters["first_load_ms"] = firstMs;
    PlayerPrefs::Bind(nullptr);
}
BENCHMARK(BM_LoadMainMenuScene)->Unit(benchmark::kMillisecond);

// "MainMenu" at 1280 x 720 with the panels up and the camera orbiting: whole
// frames (game code, physics of the parked vehicle, drawing) and the heap
// allocations made during them. Arguments: quality level; house ads (0 none,
// 1 the banner, 2 the banner and a full-screen ad over the menu).
void BM_MainMenuFrame(benchmark::State& state) {
    Log::SetEcho(false);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    PlayerPrefs::SetInt("QualityLevel", int(state.range(0)));
    scenes::RegisterAll();
    auto window = OpenWindow();
    if (!window) {
        state.SkipWithError("no GL context (use xvfb-run or SDL_VIDEODRIVER=offscreen)");
        return;
    }
    std::uint64_t allocations = 0, gameThreadAllocations = 0;
    {
        Engine engine;
        engine.AddModule(*window);
        engine.LoadScene("MainMenu");
        const int houseAds = int(state.range(1));
        if (houseAds > 0) {
            AdNetworks::Reset(1);
            AdScreen::EnsureExists();
            AdNetworks::Banner().ShowBanner();
            AdNetworks::Display().Initialize("bench");
            AdNetworks::Display().Load();
        }
        for (int i = 0; i < kWarmupFrames; ++i) engine.Frame(kFrameSeconds);
        if (houseAds > 1 && !AdNetworks::Display().Show()) state.SkipWithError("no full-screen ad to show");
        if (houseAds > 0 && !AdNetworks::Banner().bannerVisible()) state.SkipWithError("the banner did not load");
        for (int i = 0; i < kWarmupFrames; ++i) engine.Frame(kFrameSeconds);
        for (auto _ : state) {
            const bench::AllocationScope scope;
            engine.Frame(kFrameSeconds);
            allocations += scope.Count();
            gameThreadAllocations += scope.CountOnThisThread();
        }
        state.counters["quality_in_force"] = QualitySettings::GetQualityLevel();
        engine.RemoveModule(*window);
    }
    const double frames = double(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["allocs_per_frame"] = double(allocations) / frames;
    state.counters["game_allocs_per_frame"] = double(gameThreadAllocations) / frames;
    window.reset();
    PlayerPrefs::Bind(nullptr);
}
BENCHMARK(BM_MainMenuFrame)
    ->ArgNames({"quality", "house_ads"})
    ->Args({0, 0})
    ->Args({5, 0})
    ->Args({5, 1})
    ->Args({5, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(kMeasuredFrames);

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// "MainMenu" as a player leaves it in the window: paced to the display's
// rate, stepped in real time, untouched for a while. The figure is the
// processor time of the whole process (game thread, GL dispatch, the
// rasteriser's threads, audio) per second of wall time, with the frames
// drawn per second beside it. Arguments: the daily-reward dialogue up (as
// on a first launch of the day) or closed; the menu resting (drawn every
// other frame, its world at the level's smallest size, once left alone, as
// the game does) or drawn every frame (its resting switched off: the same
// scene and frames, for comparison). Left out: the display server's time
// for each presented frame, and the start-up (the figure starts once the
// menu has been left alone for its two seconds).
void BM_IdleMainMenuCores(benchmark::State& state) {
    Log::SetEcho(false);
    const bool dialogue = state.range(0) != 0, resting = state.range(1) != 0;
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    // A fresh store keeps the run's quality: the default, whatever the
    // benchmarks before this one set.
    QualitySettings::SetQualityLevel(3);
    scenes::RegisterAll();
    WindowOptions options{1280, 720, false, !std::getenv("DISPLAY"), "bench"};
    options.paced = true;
    auto window = GameWindow::Open(options);
    if (!window) {
        state.SkipWithError("no GL context (use xvfb-run or SDL_VIDEODRIVER=offscreen)");
        return;
    }
    double cores = 0, drawnPerSecond = 0, framesPerSecond = 0;
    {
        Engine engine;
        engine.AddModule(*window);
        engine.LoadScene("MainMenu");
        auto last = Clock::now();
        auto step = [&] {
            const auto now = Clock::now();
            engine.Frame(std::chrono::duration<float>(now - last).count());
            last = now;
        };
        for (int i = 0; i < 60; ++i) step();
        if (!dialogue)
            if (auto* d = engine.activeScene().FindObjectOfType<DailyRewardDialogueHandler>()) d->CloseButtonPressed();
        if (!resting)
            if (auto* r = engine.activeScene().FindObjectOfType<IdleFrameInterval>()) r->SetEnabled(false);
        const auto settle = Clock::now();
        while (MillisecondsSince(settle) < 3000) step();
        for (auto _ : state) {
            const unsigned drawnBefore = window->renderer().counts().worldsDrawn;
            const double cpuBefore = ProcessCpuSeconds();
            const auto start = Clock::now();
            int frames = 0;
            while (MillisecondsSince(start) < 10000) {
                step();
                ++frames;
            }
            const double seconds = MillisecondsSince(start) / 1000.0;
            state.SetIterationTime(seconds);
            cores = (ProcessCpuSeconds() - cpuBefore) / seconds;
            drawnPerSecond = double(window->renderer().counts().worldsDrawn - drawnBefore) / seconds;
            framesPerSecond = double(frames) / seconds;
        }
        engine.RemoveModule(*window);
    }
    state.counters["cores"] = cores;
    state.counters["drawn_fps"] = drawnPerSecond;
    state.counters["fps"] = framesPerSecond;
    state.counters["quality_in_force"] = QualitySettings::GetQualityLevel();
    window.reset();
    PlayerPrefs::Bind(nullptr);
}
BENCHMARK(BM_IdleMainMenuCores)
    ->ArgNames({"dialogue", "resting"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
