#pragma once
// The level countdown, in ticks of 1/60 s. A step takes `Interval` ticks off
// every `Interval`/60 s of scaled game time (60 ticks a second on average),
// updates the time bar and, at zero, tells the gameplay controller the time
// is up. It also flashes the hurry warning about 11.7 s before the end.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class GameplayController;

class Timer : public Component {
public:
    static constexpr float kTicksPerSecond = 60.0f;
    static constexpr float kHurryFrom = 650.0f;  // ticks, exclusive
    static constexpr float kHurryTo = 700.0f;  // ticks, inclusive
    static constexpr float kHurrySeconds = 5.0f;

    float MaxTime = 0;  // ticks that ResetTimer restores
    float CurrentTime = 0;  // ticks left
    float CurrentTimeSeconds = 0;  // seconds left, refreshed each frame
    float Interval = 7;  // ticks per step
    std::string formatedTime;
    Ref<Text> TimerText;
    Ref<GameplayController> gpController;
    Ref<GameObject> HurryText;  // optional
    bool isHurry = false;  // the warning is showing or suppressed
    bool isRunning = false;  // the repeating step is scheduled
    bool isCheckPointFormat = false;

    BC_MESSAGES(Timer, {"TimerTickMS", &Timer::TimerTickMS}, {"InitHuury", &Timer::InitHuury},
                {"HideHurry", &Timer::HideHurry})

    void Start() override;
    void Update() override;

    void StartTimer(float startTime);
    void StopTimer();
    void PauseTimer() { StopTimer(); }
    void ResumeTimer();
    void ResetTimer() { CurrentTime = MaxTime; }

    // The ticks left as "MM:SS" (or "MM:SS:TT" in checkpoint format); also
    // drives the hurry warning. The text stays valid until the next call.
    const std::string& GetTImeValueFormated();

    void TimerTickMS();
    void TimeOver();
    void InitHuury() { isHurry = false; }
    void HideHurry();

private:
    void ScheduleSteps();
    void SetHurryVisible(bool visible);

    std::string formatted_;
};

}  // namespace bc
