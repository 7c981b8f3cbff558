// The framework's dialogues over the menu: how long the rating request and
// each notice take to open, and what a menu frame with one on screen
// allocates. Window figures need a GL context: run under
// xvfb-run -s '-screen 0 1280x720x24'.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "ads/AdInitializer.h"
#include "ads/RatingSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/FrameAllocations.h"
#include "support/MenuOnStore.h"

namespace bc {
namespace {

constexpr float kFrameSeconds = 1.0f / 60;

enum Kind { kRating, kInformation, kPrivacy, kUpdate, kNone };
const char* const kNames[] = {"RatingDialogue", "InformationDialogue", "PrivacyDialogue", "UpdateDialogue", ""};

// A store on which the menu asks nothing by itself: the daily reward
// claimed a minute ago, one launch counted, no notice due.
void QuietMenuStore() {
    PlayerPrefs::SetString("LastSavedTime", WallClock::Format(WallClock::Now() - 60));
    PlayerPrefs::SetInt("NextDailyRewardToShowIndex", 1);
    PlayerPrefs::SetInt("DailyRewardToShowNow", -1);
    AdInitializer::ResetProcessState();
    AdInitializer::InformationDialogueHeading = "New trails";
    AdInitializer::InformationDialogueText = "Two new levels in the snow, and a faster truck in the garage.";
    AdInitializer::PrivacyDialogueText = "This game keeps its progress and ad statistics on this device only.";
    AdInitializer::UpdateDialogueText = "A new version of backcountry is out, with new levels.";
}

// Puts the dialogue of `kind` up: the rating system copies its template in
// at once; a notice's flag is raised and its check copies it in during the
// next frame.
void Open(Kind kind) {
    switch (kind) {
        case kRating:
            if (RatingSystem* r = RatingSystem::Instance.get()) r->ShowRatingUnconditionaly();
            break;
        case kInformation:
            AdInitializer::WillShowInformationDialogue = true;
            break;
        case kPrivacy:
            AdInitializer::WillShowPrivacyDialogue = true;
            break;
        case kUpdate:
            AdInitializer::WillShowUpdateDialogueOnMainMenu = true;
            break;
        case kNone:
            break;
    }
}

void Close(Engine& engine, Kind kind) {
    if (kind == kNone) return;
    if (GameObject* d = engine.activeScene().Find(kNames[kind])) GameObject::Destroy(*d);
    Time::SetTimeScale(1);
}

// Opening each dialogue over a built "MainMenu", headless: the raise or
// copy and the frame that shows it (the template built, its texts set, the
// notice recorded), without drawing. "none" is the same frame with nothing
// to open. The first opening of the process builds the card sprite and
// letters; it is reported apart. The dialogue is removed outside the timing.
void BM_OpenDialogue(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    {
        bench::MenuOnStore menu(bench::MenuOnStore::Drawn::Headless, QuietMenuStore);
        Engine& engine = menu.engine();
        engine.Frame(kFrameSeconds);
        if (kind == kRating && !RatingSystem::Instance) {
            state.SkipWithError("the menu has no rating system");
            return;
        }
        double first = -1;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Open(kind);
            engine.Frame(kFrameSeconds);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (first < 0) first = ms;
            state.SetIterationTime(ms / 1000.0);
            state.PauseTiming();
            if (kind != kNone && !engine.activeScene().Find(kNames[kind])) {
                state.SkipWithError("the dialogue did not open");
                break;
            }
            Close(engine, kind);
            engine.Frame(kFrameSeconds);
            state.ResumeTiming();
        }
        state.counters["first_open_ms"] = first;
    }
    AdInitializer::ResetProcessState();
}
BENCHMARK(BM_OpenDialogue)
    ->ArgNames({"rating0_information1_privacy2_update3_none4"})
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Whole menu frames at 1280 x 720 with one dialogue on screen, five seconds
// of warm-up after the menu opened and a second after the dialogue did;
// "none" (4) is the same menu without one, the baseline. (The menu makes
// one allocation of its own between about 2 and 3 s of game time: under
// the rating's slow time a shorter warm-up counts it in the steady frames.)
// Allocations are counted on the game's thread and on every thread.
void BM_MenuFrameWithDialogue(benchmark::State& state) {
    const Kind kind = static_cast<Kind>(state.range(0));
    {
        bench::MenuOnStore menu(bench::MenuOnStore::Drawn::Windowed, QuietMenuStore);
        if (!menu.ok()) {
            state.SkipWithError("no GL context (use xvfb-run)");
            return;
        }
        Engine& engine = menu.engine();
        // The menu's own start-up motion is over before the dialogue comes:
        // under the rating's slow time it would still be playing.
        for (int i = 0; i < 300; ++i) engine.Frame(kFrameSeconds);
        Open(kind);
        for (int i = 0; i < 60; ++i) engine.Frame(kFrameSeconds);
        if (kind != kNone && !engine.activeScene().Find(kNames[kind])) state.SkipWithError("the dialogue did not open");
        bench::RunCountedFrames(state, engine, kFrameSeconds);
        Close(engine, kind);
    }
    AdInitializer::ResetProcessState();
}
BENCHMARK(BM_MenuFrameWithDialogue)
    ->ArgNames({"rating0_information1_privacy2_update3_none4"})
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(360);

}  // namespace
}  // namespace bc

BENCHMARK_MAIN();
