// What a vehicle's own code costs per frame, without the physics engine's
// step: the drive controller's Update plus the running-gear rig's fixed-step
// work, for the 4-wheel and the 6-wheel vehicle; and their allocations.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/VehicleTemplates.h"
#include "support/AllocationCounter.h"
#include "vehicle/OffroadCarController.h"
#include "vehicle/SuspensionOffroadCar.h"

namespace {

void BM_VehicleFrame(benchmark::State& state, const char* name) {
    bc::Log::SetEcho(false);
    bc::Engine engine;
    bc::Scene& scene = engine.activeScene();
    {
        bc::Scene::BuildScope build(scene);
        bc::GameObject& ground = scene.CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<bc::BoxCollider>().size = {400, 1, 400};
    }
    bc::GameObject* vehicle = bc::scenes::BuildVehicleFromFile(scene, name);
    vehicle->transform().SetPosition({0, 0.3f, 0});
    auto& car = *vehicle->GetComponent<bc::OffroadCarController>();
    auto& rig = *vehicle->GetComponent<bc::SuspensionOffroadCar>();
    car.isMobileController = true;
    bc::VirtualInput::SetAxis("Vertical", 0.6f);
    bc::VirtualInput::SetAxis("Horizontal", 0.3f);
    for (int i = 0; i < 120; ++i) engine.Frame(1.0f / 60.0f);  // rolling, wheels turning

    const bc::bench::AllocationScope allocations;
    std::uint64_t frames = 0;
    for (auto _ : state) {
        car.Update();
        rig.FixedUpdate();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
    state.counters["wheels"] = static_cast<double>(car.Wheels.size());
    bc::VirtualInput::Reset();
}
BENCHMARK_CAPTURE(BM_VehicleFrame, four_wheels, "ridgeback")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_VehicleFrame, six_wheels, "ox")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
