// The menus' motion components on a headless engine: the time and heap
// allocations of a frame while every one of them is moving (tips changing,
// objects swapping, faders pulsing, a panel sliding in and out, loops
// turning and beating), against the same engine with an empty scene.
// Not included: drawing (headless), the text layout a changed tip causes
// when drawn, and the first frames, where each component starts and sizes
// its lists.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "menus/EnableWhenAllEnable.h"
#include "menus/FadeInOut.h"
#include "menus/FadeInOutAdvanced.h"
#include "menus/HDK_UIFade.h"
#include "menus/RandomHelp.h"
#include "menus/RandomObjectEnabler.h"
#include "menus/RotateLoop.h"
#include "menus/RotationToandFro.h"
#include "menus/ScaleUpDown.h"
#include "menus/SetState.h"
#include "menus/UI_SlideIn.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/kits/Animator.h"
#include "platform/kits/MoveInAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"

namespace bc {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kWarmupFrames = 120;

GameObject& Faded(GameObject& parent, const char* name) {
    GameObject& o = parent.CreateChild(name);
    o.AddComponent<RectTransform>();
    o.AddComponent<CanvasGroup>();
    o.AddComponent<HDK_UIFade>();
    return o;
}

// One of each, set to change often, so a measured stretch holds many changes.
void BuildMotionScene(Scene& scene) {
    Scene::BuildScope build(scene);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();

    GameObject& help = Faded(canvas, "Tips");
    help.AddComponent<Text>();
    auto& tips = help.AddComponent<RandomHelp>();
    tips.texts = {"Fewer cones, more stars.", "Follow the arrow to the next gate.", "A quicker finish pays more."};
    tips.DelayPerText = 1.2f;

    GameObject& badges = Faded(canvas, "Badges");
    auto& enabler = badges.AddComponent<RandomObjectEnabler>();
    for (const char* name : {"A", "B", "C"}) enabler.Objects.push_back(&badges.CreateChild(name));
    enabler.DelayPerObject = 1.7f;

    auto& advanced = Faded(canvas, "Notice").AddComponent<FadeInOutAdvanced>();
    advanced.StartDelay = advanced.VisibleDuration = advanced.FadeDuration = 0.3f;
    advanced.Count = 1 << 30;
    Faded(canvas, "Glow").AddComponent<FadeInOut>().TimeScale = 2;

    GameObject& panel = canvas.CreateChild("Panel");
    panel.AddComponent<RectTransform>().anchoredPosition = {100, 50};
    panel.AddComponent<UI_SlideIn>().slideType = SlideType::FromLeft;
    GameObject& card = canvas.CreateChild("Card");
    card.AddComponent<RectTransform>();
    card.AddComponent<CanvasGroup>();
    card.AddComponent<MoveInAnimation>();

    GameObject& wheel = scene.CreateObject("Wheel");
    auto& spin = wheel.AddComponent<RotateLoop>();
    spin.Speed = 90;
    spin.RotateX = spin.RotateZ = true;
    auto& swing = scene.CreateObject("Sign").AddComponent<RotationToandFro>();
    swing.Rotation = {0, 0, 15};
    swing.AnimationTime = 0.5f;
    scene.CreateObject("Button").AddComponent<ScaleUpDown>();
    GameObject& head = scene.CreateObject("Head");
    head.AddComponent<Animator>().AddBool("LookLeft", {0, -30, 0});
    auto& look = scene.CreateObject("Look").AddComponent<SetState>();
    look.Anim = head.GetComponent<Animator>();
    look.Duration = 1e9f;  // holds, so only the blend runs
    auto& when = scene.CreateObject("When").AddComponent<EnableWhenAllEnable>();
    when.ToCheck = {&wheel, &head};
    when.ToEnable = {&card};
}

// Runs `frames` frames; every second the panel closes or opens and the
// card plays its move-in again, as menu buttons would.
void Step(Engine& engine, int frame) {
    if (frame % 60 == 0) {
        if (GameObject* panel = engine.activeScene().Find("Canvas/Panel")) {
            auto* slide = panel->GetComponent<UI_SlideIn>();
            if ((frame / 60) % 2) slide->CloseWindow();
            else slide->OpenWindow();
        }
        if (GameObject* card = engine.activeScene().Find("Canvas/Card")) card->GetComponent<MoveInAnimation>()->Play();
    }
    engine.Frame(kFrameSeconds);
}

void Measure(benchmark::State& state, bool withComponents) {
    Log::SetEcho(false);
    Engine engine;
    if (withComponents) BuildMotionScene(engine.activeScene());
    int frame = 0;
    for (; frame < kWarmupFrames; ++frame) Step(engine, frame);
    const RandomHelp* tips = engine.activeScene().FindObjectOfType<RandomHelp>();
    int shown = tips ? tips->HelpIndex : -1, changes = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const bench::AllocationScope scope;
        Step(engine, frame++);
        allocations += scope.CountOnThisThread();
        if (tips && tips->HelpIndex != shown) {
            shown = tips->HelpIndex;
            ++changes;
        }
    }
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    state.counters["allocs_total"] = double(allocations);
    state.counters["tip_changes"] = changes;  // shows the measured stretch held the changes
}

void BM_MotionComponentsFrame(benchmark::State& state) { Measure(state, true); }
void BM_EmptySceneFrame(benchmark::State& state) { Measure(state, false); }

// 1200 frames: 20 s of menu time, about 15 tip changes, 10 badge swaps,
// 20 openings and closings of the panel.
BENCHMARK(BM_MotionComponentsFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);
BENCHMARK(BM_EmptySceneFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
