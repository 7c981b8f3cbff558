// Frame rate of a gameplay-like view and the CPU cost of building the draw
// lists. Needs a GL context: run as
//   LP_NUM_THREADS=2 xvfb-run -s '-screen 0 1280x720x24' bench_render
// or with SDL_VIDEODRIVER=offscreen (no X needed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/GameWindow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"

namespace bc {
namespace {

struct Level {
    Engine engine;
    std::unique_ptr<GameWindow> window;
    Camera* camera = nullptr;

    Level() {
        Log::SetEcho(false);
        window = GameWindow::Open({1280, 720, false, !std::getenv("DISPLAY"), "bench"});
        if (window) engine.AddModule(*window);
        Scene& s = engine.activeScene();
        RenderSettings::fog = true;
        RenderSettings::fogDensity = 0.006f;
        RenderSettings::skybox = Material::Create(ShaderKind::Sky, {0.45f, 0.65f, 1, 1});
        GameObject& cam = s.CreateObject("Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<Camera>();
        cam.transform().SetPosition({128, 14, 60});
        cam.transform().SetEulerAngles({12, 20, 0});
        GameObject& sun = s.CreateObject("Sun");
        sun.AddComponent<Light>();
        sun.transform().SetEulerAngles({45, 30, 0});

        TerrainData t;
        t.width = t.depth = 256;
        t.cellSize = 1;
        t.heights.resize(256 * 256);
        for (int z = 0; z < 256; ++z)
            for (int x = 0; x < 256; ++x)
                t.heights[std::size_t(z * 256 + x)] = 4 * std::sin(float(x) * 0.05f) * std::cos(float(z) * 0.07f) +
                                                      1.5f * std::sin(float(x + z) * 0.21f);
        GameObject& ground = s.CreateObject("Terrain");
        auto& terrain = ground.AddComponent<TerrainRenderer>();
        terrain.material = Material::Create(ShaderKind::Lit, {0.4f, 0.55f, 0.25f, 1});
        terrain.SetTerrain(t);

        auto box = Mesh::Box({1, 1, 1});
        auto crate = Material::Create(ShaderKind::Lit, {0.7f, 0.5f, 0.3f, 1});
        for (int i = 0; i < 200; ++i) {
            GameObject& o = s.CreateObject("Box");
            o.AddComponent<MeshFilter>().mesh = box;
            o.AddComponent<MeshRenderer>().SetMaterial(crate);
            const float x = float((i * 37) % 200 + 28), z = float((i * 53) % 180 + 40);
            o.transform().SetPosition({x, t.SampleHeight(x, z) + 0.5f, z});
        }
        // The car: a body and ~60 parts.
        GameObject& car = s.CreateObject("Car");
        car.transform().SetPosition({140, t.SampleHeight(140, 80) + 1, 80});
        auto paint = Material::Create(ShaderKind::Lit, {0.8f, 0.1f, 0.1f, 1});
        auto wheel = Mesh::Cylinder(0.4f, 0.3f, 16);
        auto part = Mesh::Box({0.3f, 0.2f, 0.3f});
        for (int i = 0; i < 60; ++i) {
            GameObject& p = s.CreateObject("Part", &car.transform());
            p.AddComponent<MeshFilter>().mesh = i < 4 ? wheel : part;
            p.AddComponent<MeshRenderer>().SetMaterial(paint);
            p.transform().SetLocalPosition({float(i % 5) * 0.4f - 0.8f, float(i / 20) * 0.3f, float(i % 12) * 0.3f - 1.6f});
        }
        GameObject& canvas = s.CreateObject("Hud");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& label = s.CreateObject("Speed", &canvas.transform());
        auto& rt = label.AddComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = {0, 1};
        rt.anchoredPosition = {20, -20};
        rt.sizeDelta = {500, 60};
        auto& text = label.AddComponent<Text>();
        text.text = "87 km/h   Lap 2/3   00:41.27";
        text.fontSize = 32;
        engine.Frame(1.0f / 60);
    }
    ~Level() {
        if (window) engine.RemoveModule(*window);
    }
};

Level& TheLevel() {
    static Level level;
    return level;
}

void BM_Frame(benchmark::State& state) {
    Level& level = TheLevel();
    if (!level.window) {
        state.SkipWithError("no GL context (use xvfb-run or SDL_VIDEODRIVER=offscreen)");
        return;
    }
    QualitySettings::SetQualityLevel(int(state.range(0)));
    // A level change builds shadow maps and the driver compiles shader
    // variants on their first draws: one-off hitches, not the steady frame.
    for (int i = 0; i < 30; ++i) level.engine.Frame(1.0f / 60);
    double submit = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const bench::AllocationScope scope;
        level.engine.Frame(1.0f / 60);
        allocations += scope.Count();
        submit += level.window->lastSubmitMilliseconds();
    }
    const double frames = double(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    // CPU milliseconds spent building and submitting the draw lists.
    state.counters["submit_ms"] = submit / frames;
    // Heap allocations anywhere in the process during a frame (0 = honest).
    state.counters["allocs_per_frame"] = double(allocations) / frames;
}
BENCHMARK(BM_Frame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// Building the lists alone (no GPU): culling, LOD choice, sorting.
void BM_BuildDrawList(benchmark::State& state) {
    Level& level = TheLevel();
    QualitySettings::SetQualityLevel(0);
    DrawList list;
    const Camera& cam = *level.camera;
    const Matrix4x4 vp = cam.projectionMatrix(1280.0f / 720) * cam.worldToCameraMatrix();
    for (auto _ : state) {
        BuildDrawList(vp, cam.transform().position(), true, 60, list);
        benchmark::DoNotOptimize(list.opaque.data());
    }
    state.counters["draws"] = double(list.opaque.size());
    state.counters["culled"] = double(list.culled);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// With BC_RENDER_SHOTS=<folder>, saves the bench view at levels 0 and 5 as
// render_q0.png / render_q5.png there first, to check the look by eye.
void SaveShots() {
    const char* folder = std::getenv("BC_RENDER_SHOTS");
    if (!folder) return;
    Level& level = TheLevel();
    if (!level.window) return;
    for (int q : {0, 5}) {
        QualitySettings::SetQualityLevel(q);
        level.engine.Frame(1.0f / 60);
        level.window->SaveScreenshot(std::string(folder) + "/render_q" + std::to_string(q) + ".png");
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
