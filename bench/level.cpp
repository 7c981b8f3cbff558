// A whole level as the game runs it headless: loading the gameplay scene,
// a level driven to the finish by the autopilot as fast as the machine
// allows, the same number of physics steps of that scene alone, and the heap
// allocations of a steady-state driving frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "levelplay/Autopilot.h"
#include "levelplay/GameplayController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "scenes/AllScenes.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kStep = 0.02f;  // one fixed step a frame

struct Level {
    std::unique_ptr<bc::PreferenceStore> store = bc::PreferenceStore::InMemory();
    bc::Engine engine;

    explicit Level(int index) {
        bc::Log::SetEcho(false);
        bc::PlayerPrefs::Bind(store.get());
        bc::PlayerPrefs::SetInt("SelectedLevel", index);
        bc::scenes::RegisterAll();
        engine.LoadScene("Gameplay");
        engine.Frame(kStep);
        engine.Frame(kStep);
    }
    ~Level() { bc::PlayerPrefs::Bind(nullptr); }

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

// The first load of a run makes the level's land and the game's sounds; a
// restart or a later visit reuses them.
void BM_LoadGameplayScene(benchmark::State& state) {
    const auto start = std::chrono::steady_clock::now();
    Level level(0);
    const double firstMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state) level.engine.LoadScene("Gameplay");
    state.counters["first_load_ms"] = firstMs;
}
BENCHMARK(BM_LoadGameplayScene)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
