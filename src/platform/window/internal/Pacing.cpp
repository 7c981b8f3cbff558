// Frame pacing and the frame time the world's scale follows.
#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/core/IdleFrameInterval.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/QualitySettings.h"
#include "platform/window/internal/WindowImpl.h"

namespace bc {
namespace {

// Paced frames looked at before trusting the driver's vsync. A frame much
// shorter than the display's was not held; when most are (slow ones, such
// as a level loading, prove nothing), the driver does not keep vsync.
constexpr int kVsyncCheckFrames = 30;
constexpr double kVsyncHeld = 0.8;

double Milliseconds(FramePacer::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

void GameWindow::Impl::SetPaced(bool on) {
    paced = on;
    vsync = false;
    vsyncFramesSeen = vsyncFastFrames = 0;
    if (on) {
        // Adaptive vsync first: a late frame then tears instead of waiting a
        // whole extra refresh.
        vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    pacer.SetPeriod(on && !vsync ? 1.0 / refreshHz : 0);
    if (on)
        Log::Info(std::string("GameWindow: frames paced ") +
                  (vsync ? "by vsync" : "to " + std::to_string(int(refreshHz + 0.5)) + " fps by the frame limiter"));
    frameStart = lastFrameEnd = FramePacer::Clock::now();
}

void GameWindow::Impl::FinishFrame(FramePacer::Clock::time_point swapStart) {
    const auto now = FramePacer::Clock::now();
    // With vsync the swap waits for the display, which is not the frame's
    // work: the world's scale should not shrink for it.
    const double busy = Milliseconds(now - frameStart) - (vsync ? Milliseconds(now - swapStart) : 0.0);
    // A resting screen's frames do not steer the world's scale: they have
    // two frames' time, and the scale would grow into it.
    if (!idle.resting()) renderer->FrameFinished(busy, 1000.0 / refreshHz);
    if (vsync && vsyncFramesSeen < kVsyncCheckFrames) {
        if (Milliseconds(now - lastFrameEnd) < kVsyncHeld * 1000.0 / refreshHz) ++vsyncFastFrames;
        if (++vsyncFramesSeen == kVsyncCheckFrames && vsyncFastFrames > kVsyncCheckFrames / 2) {
            vsync = false;
            SDL_GL_SetSwapInterval(0);
            pacer.SetPeriod(1.0 / refreshHz);
            Log::Info("GameWindow: the driver's vsync does not hold the frame rate; pacing by the frame limiter");
        }
    }
    lastFrameEnd = now;
    pacer.Wait();
    frameStart = FramePacer::Clock::now();
}

bool GameWindow::Impl::DrawThisFrame(bool screenshotPending) {
    const bool asked = idle.Draw(Time::deltaTime(), IdleFrameInterval::Current());
    // At rest the world is drawn at the smallest size of the quality level's
    // range (a softer backdrop behind the sharp panels, as a late frame
    // would draw it): on a software renderer its pixels are most of what a
    // resting frame costs. Input gives the scale back to the frame times.
    const bool rest = paced && idle.resting();
    if (rest != restingScale) {
        restingScale = rest;
        const QualityLevel& q = QualitySettings::current();
        renderer->PinWorldScale(rest ? Mathf::Clamp(q.minRenderScale, 0.25f, Mathf::Max(q.renderScale, 0.25f)) : 0);
    }
    return asked || !paced || screenshotPending;
}

void GameWindow::Impl::SkipFrame() {
    lastFrameEnd = FramePacer::Clock::now();
    // Under vsync it is the swap that waits for the display: without one the
    // frame would come round at once, so it waits a display period itself.
    if (pacer.capped()) pacer.Wait();
    else std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / refreshHz));
    frameStart = FramePacer::Clock::now();
}

}  // namespace bc
