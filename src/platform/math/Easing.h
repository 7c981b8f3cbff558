#pragma once
// Tween curves for UI and camera moves: t in [0,1] maps to progress, 0 -> 0
// and 1 -> 1. OutBack overshoots past 1 before settling.
#include <cmath>

#include "platform/math/Mathf.h"

namespace bc {

namespace Easing {

constexpr float Linear(float t) { return t; }
constexpr float InQuad(float t) { return t * t; }
constexpr float OutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
constexpr float InOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t); }
constexpr float InCubic(float t) { return t * t * t; }
constexpr float OutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
constexpr float InOutCubic(float t) {
    const float u = 1.0f - t;
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
}
inline float InOutSine(float t) { return 0.5f * (1.0f - std::cos(Mathf::PI * t)); }
constexpr float OutBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    const float u = t - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack };

// Curve value at t, with t clamped to [0,1] so a late tween tick lands on 1.
inline float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return Easing::Linear(t);
        case Ease::InQuad:
            return Easing::InQuad(t);
        case Ease::OutQuad:
            return Easing::OutQuad(t);
        case Ease::InOutQuad:
            return Easing::InOutQuad(t);
        case Ease::InCubic:
            return Easing::InCubic(t);
        case Ease::OutCubic:
            return Easing::OutCubic(t);
        case Ease::InOutCubic:
            return Easing::InOutCubic(t);
        case Ease::InOutSine:
            return Easing::InOutSine(t);
        case Ease::OutBack:
            return Easing::OutBack(t);
    }
    return t;
}

}  // namespace Easing

// Reachable as bc::Ease / bc::Evaluate as well as through Easing::.
using Easing::Ease;
using Easing::Evaluate;

}  // namespace bc
