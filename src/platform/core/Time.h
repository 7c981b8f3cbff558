#pragma once
// Game time, as components read it. All delays in the game run on scaled
// time; the time scale slows or stops them.
#include <cstdint>

namespace bc::Time {

float time();  // scaled seconds since start
float deltaTime();  // scaled seconds of this frame (the fixed step inside FixedUpdate)
float fixedDeltaTime();  // scaled seconds per fixed step (0.02)
float timeScale();
void SetTimeScale(float scale);
float unscaledTime();
float unscaledDeltaTime();
float timeSinceLevelLoad();  // scaled seconds since the active scene was switched in
float realtimeSinceStartup();
std::uint64_t frameCount();

}  // namespace bc::Time
