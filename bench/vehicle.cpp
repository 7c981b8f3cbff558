// What a vehicle's own code costs per frame, without the physics engine's
// step: the drive controller's Update plus the running-gear rig's fixed-step
// work, for the 4-wheel and the 6-wheel vehicle; and their allocations.
//
// "driving": the vehicle really drives over bumpy ground, the physics
// stepping between the measured parts (its time is not counted), so the rig
// follows a moving body and moving wheels as in play; one Update and one
// physics step per iteration. "at 60 fps": the same drive in frames of 1/60 s
// as the player loop runs them, the rig stepping at the fixed physics rate
// (50 a second), so that a frame carries the rig's step five times in six.
// "parked": the same work over and over on a vehicle that does not move
// between calls.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/VehicleTemplates.h"
#include "support/AllocationCounter.h"
#include "vehicle/OffroadCarController.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace {

struct Drive {
    bc::Engine engine;
    bc::OffroadCarController* car = nullptr;
    bc::SuspensionOffroadCar* rig = nullptr;
    bc::PhysicsWorld* world = nullptr;

    explicit Drive(const char* name) {
        bc::Log::SetEcho(false);
        bc::Scene& scene = engine.activeScene();
        {
            bc::Scene::BuildScope build(scene);
            bc::GameObject& ground = scene.CreateObject("Ground");
            ground.transform().SetPosition({0, -0.5f, 0});
            ground.AddComponent<bc::BoxCollider>().size = {2000, 1, 2000};
            // Low bumps across the way, so the suspension works all along.
            for (int i = 0; i < 400; ++i) {
                bc::GameObject& bump = scene.CreateObject("Bump");
                bump.transform().SetPosition({(i % 2) ? 0.8f : -0.8f, 0, 6.0f + 2.5f * static_cast<float>(i)});
                bump.transform().SetEulerAngles({0, 0, 45});
                bump.AddComponent<bc::BoxCollider>().size = {0.12f, 0.12f, 0.8f};
            }
        }
        bc::GameObject* vehicle = bc::scenes::BuildVehicleFromFile(scene, name);
        vehicle->transform().SetPosition({0, 0.3f, 0});
        car = vehicle->GetComponent<bc::OffroadCarController>();
        rig = vehicle->GetComponent<bc::SuspensionOffroadCar>();
        world = scene.FindSystem<bc::PhysicsWorld>();
        car->isMobileController = true;
        bc::VirtualInput::SetAxis("Vertical", 0.6f);
        bc::VirtualInput::SetAxis("Horizontal", 0.3f);
        for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);  // rolling, wheels turning
    }
    ~Drive() { bc::VirtualInput::Reset(); }
};

void Report(benchmark::State& state, const Drive& drive, std::uint64_t allocations) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["wheels"] = static_cast<double>(drive.car->Wheels.size());
}

// Weave gently so the steering works too.
void Weave(int frame) { bc::VirtualInput::SetAxis("Horizontal", 0.5f * std::sin(0.02f * static_cast<float>(frame))); }

// Runs `work`, adds its heap allocations to `allocations` and returns its
// seconds: only the vehicle's own parts are timed, never the physics.
template <class Work>
double Measured(Work work, std::uint64_t& allocations) {
    const bc::bench::AllocationScope scope;
    const auto start = std::chrono::steady_clock::now();
    work();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += scope.Count();
    return seconds;
}

void BM_VehicleFrameDriving(benchmark::State& state, const char* name) {
    Drive drive(name);
    const float step = bc::Time::fixedDeltaTime();
    int frame = 0;
    std::uint64_t allocations = 0;  // in the measured parts only, not the physics
    for (auto _ : state) {
        Weave(++frame);
        drive.world->FixedStep(step);
        state.SetIterationTime(Measured(
            [&] {
                drive.car->Update();
                drive.rig->FixedUpdate();
            },
            allocations));
    }
    Report(state, drive, allocations);
}
BENCHMARK_CAPTURE(BM_VehicleFrameDriving, four_wheels, "ridgeback")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4000);
BENCHMARK_CAPTURE(BM_VehicleFrameDriving, six_wheels, "ox")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4000);

void BM_VehicleFrameAt60fps(benchmark::State& state, const char* name) {
    Drive drive(name);
    const float step = bc::Time::fixedDeltaTime();
    constexpr float kFrame = 1.0f / 60.0f;
    float due = 0;
    int frame = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        Weave(++frame);
        double seconds = 0;
        // As the player loop: the fixed steps due this frame (each the rig's
        // step, then the physics), then the frame's Update.
        for (due += kFrame; due >= step; due -= step) {
            seconds += Measured([&] { drive.rig->FixedUpdate(); }, allocations);
            drive.world->FixedStep(step);
        }
        seconds += Measured([&] { drive.car->Update(); }, allocations);
        state.SetIterationTime(seconds);
    }
    Report(state, drive, allocations);
}
BENCHMARK_CAPTURE(BM_VehicleFrameAt60fps, four_wheels, "ridgeback")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4800);
BENCHMARK_CAPTURE(BM_VehicleFrameAt60fps, six_wheels, "ox")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(4800);

void BM_VehicleFrameParked(benchmark::State& state, const char* name) {
    Drive drive(name);
    const bc::bench::AllocationScope allocations;
    for (auto _ : state) {
        drive.car->Update();
        drive.rig->FixedUpdate();
    }
    Report(state, drive, allocations.Count());
}
BENCHMARK_CAPTURE(BM_VehicleFrameParked, four_wheels, "ridgeback")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VehicleFrameParked, six_wheels, "ox")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
