// The reward dialogues: how long each takes to open, and what a menu frame
// with the daily-reward countdown on screen allocates. Window figures need
// a GL context: run under xvfb-run -s '-screen 0 1280x720x24'.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>

#include "ads/AdScreen.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/WallClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "rewards/DailyRewardsHandler.h"
#include "scenes/AllScenes.h"
#include "scenes/DailyRewardDialogue.h"
#include "support/FrameAllocations.h"
#include "support/MenuOnStore.h"

namespace bc {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

// A store where day 1 was claimed a minute ago: the dialogue opens waiting,
// with the countdown running.
void ClaimedAMinuteAgo() {
    PlayerPrefs::SetString("LastSavedTime", WallClock::Format(WallClock::Now() - 60));
    PlayerPrefs::SetInt("NextDailyRewardToShowIndex", 1);
    PlayerPrefs::SetInt("DailyRewardToShowNow", -1);
}

DailyRewardsHandler* Handler(Engine& engine) { return engine.FindObjectOfType<DailyRewardsHandler>(); }

// Opening the daily-reward dialogue over a built "MainMenu", headless: the
// template copied in (seven cells built, the claim state read and the row
// placed) and the frame that follows, without drawing. The dialogue is
// removed outside the timing. The first opening of the process paints the
// sprites; it is reported apart.
void BM_OpenDailyRewardDialogue(benchmark::State& state) {
    bench::MenuOnStore menu(bench::MenuOnStore::Drawn::Headless, ClaimedAMinuteAgo);
    Engine& engine = menu.engine();
    engine.Frame(kFrameSeconds);
    DailyRewardsHandler* handler = Handler(engine);
    if (!handler) {
        state.SkipWithError("daily rewards are off in the gameplay settings");
        return;
    }
    double first = -1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        handler->ShowDailyRewardScreen();
        engine.Frame(kFrameSeconds);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (first < 0) first = ms;
        state.SetIterationTime(ms / 1000.0);
        state.PauseTiming();
        if (GameObject* d = handler->DailyRewardDialogueInstance.get()) GameObject::Destroy(*d);
        engine.Frame(kFrameSeconds);
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = first;
}
BENCHMARK(BM_OpenDailyRewardDialogue)->Unit(benchmark::kMillisecond)->UseManualTime();

// Showing the card-pick screen of a completed gift level in "Gameplay",
// headless: the screen is built with the scene, so opening it is switching
// it on (its components wake) and the next frame of the level.
void BM_OpenCardGiftScreen(benchmark::State& state) {
    Log::SetEcho(false);
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    PlayerPrefs::SetInt("SelectedLevel", 1);
    PlayerPrefs::SetInt("TotalLevels", 12);
    scenes::RegisterAll();
    Engine engine;
    engine.LoadScene("Gameplay");
    engine.Frame(kFrameSeconds);
    GameObject* screen = engine.activeScene().Find("RandomCardScreen");
    if (!screen) {
        state.SkipWithError("no card screen");
        return;
    }
    for (auto _ : state) {
        screen->SetActive(true);
        engine.Frame(kFrameSeconds);
        state.PauseTiming();
        screen->SetActive(false);
        engine.Frame(kFrameSeconds);
        state.ResumeTiming();
    }
    PlayerPrefs::Bind(nullptr);
}
BENCHMARK(BM_OpenCardGiftScreen)->Unit(benchmark::kMillisecond);

// Starting a rewarded video on the video network over "MainMenu": the ad
// overlay shown over the scene and its first frame, headless. The network
// answers at once (no load time); the video's end is outside the timing.
void BM_OpenRewardedVideo(benchmark::State& state) {
    bench::MenuOnStore menu(bench::MenuOnStore::Drawn::Headless, ClaimedAMinuteAgo);
    Engine& engine = menu.engine();
    engine.Frame(kFrameSeconds);
    AdScreen::EnsureExists();
    StandInNetwork& video = AdNetworks::Video();
    video.Initialize("bench");
    for (auto _ : state) {
        state.PauseTiming();
        video.Load("rewardedVideo");
        video.Tick(3600);
        state.ResumeTiming();
        if (!video.Show("rewardedVideo", [](ShowResult) {})) state.SkipWithError("no video was ready");
        engine.Frame(kFrameSeconds);
        state.PauseTiming();
        video.Tick(3600);  // played to the end
        engine.Frame(kFrameSeconds);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenRewardedVideo)->Unit(benchmark::kMillisecond);

// Whole menu frames at 1280 x 720 with the daily-reward dialogue waiting and
// its countdown ticking, after a second of warm-up; argument 0 runs the
// same menu without the dialogue as the baseline. Allocations are counted
// on the game's thread and on every thread.
void BM_MenuFrameWithCountdown(benchmark::State& state) {
    bench::MenuOnStore menu(bench::MenuOnStore::Drawn::Windowed, ClaimedAMinuteAgo);
    if (!menu.ok()) {
        state.SkipWithError("no GL context (use xvfb-run)");
        return;
    }
    Engine& engine = menu.engine();
    engine.Frame(kFrameSeconds);
    if (state.range(0) == 1) {
        if (DailyRewardsHandler* h = Handler(engine)) h->ShowDailyRewardScreen();
    }
    for (int i = 0; i < 120; ++i) engine.Frame(kFrameSeconds);
    bench::RunCountedFrames(state, engine, kFrameSeconds);
}
BENCHMARK(BM_MenuFrameWithCountdown)
    ->ArgNames({"countdown"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(360);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
