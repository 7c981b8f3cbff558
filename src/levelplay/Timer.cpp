#include "levelplay/Timer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "levelplay/GameplayController.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/core/Log.h"
#include "platform/ui/Slider.h"

namespace bc {
namespace {
// The countdown must clear itself before the gameplay controller starts it.
const bool g_startsFirst = [] {
    ExecutionOrder::Set<Timer>(-100);
    return true;
}();
}  // namespace

void Timer::Start() {
    SetHurryVisible(false);
    StopTimer();
    // No warning in the first seconds: a level that starts inside the
    // warning window must not flash it at once.
    isHurry = true;
    Invoke("InitHuury", kHurrySeconds);
}

void Timer::Update() {
    CurrentTimeSeconds = CurrentTime / kTicksPerSecond;
    formatedTime = GetTImeValueFormated();
    const std::string& shown = GetTImeValueFormated();
    if (Text* label = TimerText.get()) label->text = shown;
}

void Timer::StartTimer(float startTime) {
    if (IsInvoking("TimerTickMS")) CancelInvoke("TimerTickMS");
    CurrentTime = startTime;
    ScheduleSteps();
    isRunning = true;
    const std::string& shown = GetTImeValueFormated();
    if (Text* label = TimerText.get()) label->text = shown;
}

void Timer::StopTimer() {
    if (!isRunning) return;
    isRunning = false;
    CancelInvoke("TimerTickMS");
}

void Timer::ResumeTimer() {
    if (isRunning) return;
    ScheduleSteps();
    isRunning = true;
}

void Timer::ScheduleSteps() {
    if (Interval <= 0) {
        // A step that takes nothing off would never end the level.
        Log::Warning("Countdown step of " + std::to_string(Interval) + " ticks is not positive; using 7");
        Interval = 7;
    }
    const float period = Interval / kTicksPerSecond;
    InvokeRepeating("TimerTickMS", period, period);
}

const std::string& Timer::GetTImeValueFormated() {
    // The ticks are read as seconds of a time span, so the span's hours hold
    // the real minutes and its minutes the real seconds; the hours wrap at a
    // day, hence minutes shown modulo 24 for very long countdowns. An
    // overshoot past zero shows as zero.
    const double ticks = CurrentTime > 0 ? static_cast<double>(CurrentTime) : 0.0;
    const std::int64_t wholeTicks = std::llround(ticks * 1000.0) / 1000;
    const int minutes = static_cast<int>((wholeTicks / 3600) % 24);
    const int seconds = static_cast<int>((wholeTicks / 60) % 60);
    const int sixtieths = static_cast<int>(wholeTicks % 60);
    char buffer[48];
    const int n = isCheckPointFormat
        ? std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", minutes, seconds, sixtieths)
        : std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
    formatted_.assign(buffer, static_cast<std::size_t>(n));

    if (CurrentTime > kHurryFrom && CurrentTime <= kHurryTo && !isHurry) {
        isHurry = true;
        SetHurryVisible(true);
        Invoke("HideHurry", kHurrySeconds);
    } else if (CurrentTime > kHurryTo && isHurry) {
        HideHurry();
    }
    return formatted_;
}

void Timer::TimerTickMS() {
    CurrentTime -= Interval;
    TimeOver();
    if (GameplayController* gp = gpController.get())
        if (Slider* bar = gp->TimeSlider.get()) bar->value = CurrentTime;
}

void Timer::TimeOver() {
    if (CurrentTime > 0) return;
    Log::Info("Time's Up . . . . .. . . . .  .");
    // isRunning stays set: the countdown is over, not stopped.
    CancelInvoke("TimerTickMS");
    if (GameplayController* gp = gpController.get()) gp->TimesUp();
}

void Timer::HideHurry() {
    SetHurryVisible(false);
    isHurry = false;
}

void Timer::SetHurryVisible(bool visible) {
    if (GameObject* hurry = HurryText.get()) hurry->SetActive(visible);
}

}  // namespace bc
