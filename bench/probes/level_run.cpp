// One level as a player's run of the game plays it, in a process of its own
// so that everything is cold: bench_level starts it once per sample.
//   bench_level_run LEVEL DATA_DIR load|drive|window
// load: from main() to the first frame of "Gameplay" after the start-up
// scene; drive: then the autopilot to the result; window: load into an
// offscreen window and draw the first frames. Prints one line of " key=value"
// fields (milliseconds and seconds; *_cpu_ms the main thread's processor
// time); exits 1 when the level could not be run.
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameRuntime.h"
#include "levelplay/Autopilot.h"
#include "levelplay/GameplayController.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/AllScenes.h"

namespace {

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The main thread's own processor time: on a machine shared with other
// work, what a step cost rather than how long it waited for a core. Work
// handed to helper threads is not in it (the wall time shows that).
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

// The result screens, found once: a search of the scene every frame would
// cost more than the frame. On the levels that offer a card gift the cards
// come before the complete screen and wait for a pick: the level is won
// once they show.
struct Screens {
    bc::Ref<bc::GameObject> complete, cards, fail;
    explicit Screens(bc::Engine& engine)
        : complete(engine.Find("GameCompleteScreen")),
          cards(engine.Find("RandomCardScreen")),
          fail(engine.Find("GameFailScreen")) {}
    static bool Shown(const bc::Ref<bc::GameObject>& o) { return o && o->activeInHierarchy(); }
    bool won() const { return Shown(complete) || Shown(cards); }
    bool any() const { return won() || Shown(fail); }
};

}  // namespace

int main(int argc, char** argv) {
    const auto start = Clock::now();
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_level_run LEVEL DATA_DIR load|drive|window\n");
        return 2;
    }
    const int level = std::atoi(argv[1]);
    const std::string mode = argv[3];
    bc::Log::SetEcho(false);
    bc::Options options;
    options.headless = mode != "window";
    options.dataDir = argv[2];
    bc::GameRuntime runtime(options);
    if (mode == "window" && !runtime.OpenWindow(true)) {
        std::printf(" error=1\n");
        return 1;
    }
    bc::Engine& engine = runtime.engine();
    const float dt = options.frameDt;
    // As the game starts: its first scene, one frame of it, then the level.
    engine.LoadScene(bc::scenes::FirstScene());
    runtime.Frame(dt);
    const double startupMs = MsSince(start);
    bc::PlayerPrefs::SetInt("SelectedLevel", level);
    const auto loadStart = Clock::now();
    const double loadCpu = ThreadCpuMs();
    if (!engine.LoadScene("Gameplay")) return 1;
    const double buildMs = MsSince(loadStart), buildCpuMs = ThreadCpuMs() - loadCpu;
    const auto frameStart = Clock::now();
    const double frameCpu = ThreadCpuMs();
    runtime.Frame(dt);
    const double firstFrameMs = MsSince(frameStart), firstFrameCpuMs = ThreadCpuMs() - frameCpu;
    const double toFirstFrameMs = MsSince(start);
    std::printf(
        " startup_ms=%.3f build_ms=%.3f build_cpu_ms=%.3f first_frame_ms=%.3f first_frame_cpu_ms=%.3f"
        " to_first_frame_ms=%.3f",
        startupMs, buildMs, buildCpuMs, firstFrameMs, firstFrameCpuMs, toFirstFrameMs);
    if (mode == "window") {
        // A second frame: what the first one cost beyond the driver's
        // compiling of shaders and taking in the textures shows here.
        const auto second = Clock::now();
        runtime.Frame(dt);
        std::printf(" second_frame_ms=%.3f", MsSince(second));
    }
    if (mode == "drive") {
        auto* gameplay = engine.activeScene().FindObjectOfType<bc::GameplayController>();
        if (!gameplay) return 1;
        gameplay->Ok_Objective();
        bc::Autopilot::Of(engine.activeScene()).Engage(true);
        const auto driveStart = Clock::now();
        int frames = 0;
        const int maxFrames = static_cast<int>(300.0f / dt);
        const Screens screens(engine);
        while (frames < maxFrames && !screens.any()) {
            runtime.Frame(dt);
            ++frames;
        }
        std::printf(" drive_ms=%.3f simulated_s=%.3f finished=%d", MsSince(driveStart), frames * dt,
                    screens.won() ? 1 : 0);
    }
    std::printf(" to_result_ms=%.3f\n", MsSince(start));
    return 0;
}
