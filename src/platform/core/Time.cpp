/*
 * Answers from the current engine's clock on every call and keeps no state of its own.
 */
#include "platform/core/Time.h"

#include "platform/core/Engine.h"

namespace bc::Time {
namespace {
const Clock& clock() { return Engine::Current().clock(); }
}  // namespace

float time() { return static_cast<float>(clock().time); }
float deltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
float fixedDeltaTime() { return clock().fixedDeltaTime; }
float timeScale() { return clock().timeScale; }
// A negative scale becomes 0, so time can stop but not run backwards.
void SetTimeScale(float scale) { Engine::Current().clock().timeScale = scale < 0 ? 0 : scale; }
float unscaledTime() { return static_cast<float>(clock().unscaledTime); }
float unscaledDeltaTime() { return clock().unscaledDeltaTime; }
// Subtracts before narrowing to float, so the two totals are not rounded first.
float timeSinceLevelLoad() { return static_cast<float>(clock().time - clock().sceneLoadTime); }
float realtimeSinceStartup() { return static_cast<float>(clock().unscaledTime); }
std::uint64_t frameCount() { return clock().frameCount; }

}  // namespace bc::Time
