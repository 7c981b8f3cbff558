#pragma once
// The loading screen's alternative animations, side by side under one
// holder: each child tagged "AnimatedIcon" is one candidate, and the
// holder's LoadingAnimationSelector keeps the one the screen plays.
#include "platform/core/GameObject.h"

namespace bc::scenes {

inline constexpr int kLoadingAnimationCount = 3;

// The holder "Animation" under `screen` with its candidates ("Tyre",
// "Coin", "Dots", in that order), settled on candidate `chosen`.
GameObject& LoadingAnimations(GameObject& screen, int chosen);

}  // namespace bc::scenes
