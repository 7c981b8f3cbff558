/*
 * Schedules one delayed scene load; with the defaults it comes after 1.0 + 0.2 = 1.2 seconds.
 */
#include "menus/QORNStartLoading.h"

#include "platform/core/Engine.h"

namespace bc {

void QORNStartLoading::Start() { Invoke("StartLoading", AnimationTime + kGraceSeconds); }

void QORNStartLoading::StartLoading() { Engine::Current().LoadScene(SceneToLoad); }

}  // namespace bc
