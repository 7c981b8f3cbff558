#pragma once
// The engine's clocks for one run. Game code reads them through Time.
#include <cstdint>

namespace bc {

struct Clock {
    double time = 0;  // scaled seconds since start
    double unscaledTime = 0;  // real seconds since start (frame time in headless runs)
    double sceneLoadTime = 0;  // `time` when the active scene was switched in
    double fixedTime = 0;  // scaled time of the last fixed step
    float deltaTime = 0;  // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long frame counts as at most this much
    int maxFixedStepsPerFrame = 8;
    bool inFixedStep = false;
    // Game time stands still, whatever the time scale, while something
    // outside the game covers it (a full-screen advertisement), as a phone
    // pauses the game behind another app's screen. Real time goes on.
    bool covered = false;
    std::uint64_t frameCount = 0;
};

}  // namespace bc
