// The garage of the main menu, headless (no drawing): opening its panel,
// stepping to the next vehicle, a tuning slider re-posing the running gear,
// and the heap allocations of a steady-state frame with the panel open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "garage/MainMenuGarage.h"
#include "garage/VehicleUpgrades.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "scenes/AllScenes.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Menu {
    std::unique_ptr<bc::PreferenceStore> store = bc::PreferenceStore::InMemory();
    bc::Engine engine;
    double loadMs = 0;

    Menu() {
        bc::Log::SetEcho(false);
        bc::PlayerPrefs::Bind(store.get());
        bc::PlayerPrefs::SetInt("UnlockedLevelsCount", 12);  // every vehicle unlocked
        bc::scenes::RegisterAll();
        const auto start = std::chrono::steady_clock::now();
        engine.LoadScene("MainMenu");
        engine.Frame(kFrame);
        loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        engine.Frame(kFrame);
    }
    ~Menu() { bc::PlayerPrefs::Bind(nullptr); }

    bc::MainMenuGarage& garage() { return *engine.activeScene().FindObjectOfType<bc::MainMenuGarage>(); }
    bc::VehicleUpgrades& upgrades() { return *engine.activeScene().FindObjectOfType<bc::VehicleUpgrades>(); }
    void Press(const char* name) { engine.Find(name)->GetComponent<bc::Button>()->Press(); }
};

// The garage button and the frame that shows the panel; closing it again is
// left out of the time.
void BM_OpenGaragePanel(benchmark::State& state) {
    Menu menu;
    for (auto _ : state) {
        menu.Press("Canvas/MainMenu/Buttons/PlayButton");
        menu.engine.Frame(kFrame);
        state.PauseTiming();
        menu.Press("Canvas/VehicleSelection/Bar/BackButton");
        menu.engine.Frame(kFrame);
        state.ResumeTiming();
    }
    state.counters["menu_scene_first_load_ms"] = menu.loadMs;
}
BENCHMARK(BM_OpenGaragePanel)->Unit(benchmark::kMillisecond);

// Next (back to the first vehicle at the end) and the frame that shows it:
// the first showing of each vehicle wakes it and writes its factory keys.
void BM_NextVehicle(benchmark::State& state) {
    Menu menu;
    menu.Press("Canvas/MainMenu/Buttons/PlayButton");
    menu.engine.Frame(kFrame);
    bc::MainMenuGarage& g = menu.garage();
    const int last = static_cast<int>(g.Vehicles.size()) - 1;
    // Cold: the first showing of each further vehicle in the scene's life.
    double firstShowMaxMs = 0;
    while (g.VehicleIndex < last) {
        const auto start = std::chrono::steady_clock::now();
        g.Nextclick();
        menu.engine.Frame(kFrame);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        firstShowMaxMs = ms > firstShowMaxMs ? ms : firstShowMaxMs;
    }
    state.counters["first_show_max_ms"] = firstShowMaxMs;
    for (auto _ : state) {
        if (g.VehicleIndex == last) {
            state.PauseTiming();
            while (g.VehicleIndex > 0) g.PrevClick();
            menu.engine.Frame(kFrame);
            state.ResumeTiming();
        }
        g.Nextclick();
        menu.engine.Frame(kFrame);
    }
}
BENCHMARK(BM_NextVehicle)->Unit(benchmark::kMillisecond);

// One slider move: the value read and the rig's track, mounts and
// colliders placed again (the operation the slider's change runs).
void BM_SliderRePosesTheRig(benchmark::State& state) {
    Menu menu;
    bc::VehicleUpgrades& u = menu.upgrades();
    bc::Slider* slider = u.suspensionWidth.get();
    float v = 0.05f;
    for (auto _ : state) {
        v = v >= 0.3f ? 0.05f : v + 0.01f;
        slider->value = v;
        u.SuspensionValueChanged();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SliderRePosesTheRig)->Unit(benchmark::kMicrosecond);

// Heap allocations of a frame with the garage panel open and the vehicle on
// show, after a second of frames to settle.
void BM_GarageFrameAllocations(benchmark::State& state) {
    Menu menu;
    menu.Press("Canvas/MainMenu/Buttons/PlayButton");
    for (int i = 0; i < 60; ++i) menu.engine.Frame(kFrame);
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        bc::bench::AllocationScope scope;
        menu.engine.Frame(kFrame);
        allocations += scope.CountOnThisThread();
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_GarageFrameAllocations)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
