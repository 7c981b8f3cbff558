#pragma once
// The video network as this build has it: a stand-in that "plays" a
// rewarded video as a full-screen player over the scene, with a progress
// bar and a close button. Watching to the end reports Finished, closing
// early Skipped. After each show the next video takes a few seconds of
// game time to load, and the placement reads not ready meanwhile.
#include <functional>
#include <string_view>

#include "ads/VideoShowResult.h"

namespace bc::StandInVideoNetwork {

inline constexpr float kVideoSeconds = 5.0f;
inline constexpr float kLoadSeconds = 3.0f;

// Whether `placement` (empty: the default placement) has a video loaded.
bool IsReady(std::string_view placement);
// Plays the placement's video; `done` is called once with the result. A
// placement that is not ready reports Failed at once.
void Show(std::string_view placement, std::function<void(ShowResult)> done);
bool showing();

// Tests and automation: load state as at the start of a run.
void Reset();

}  // namespace bc::StandInVideoNetwork
