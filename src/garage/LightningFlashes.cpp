/*
 * Runs three countdowns, to the next strike, the end of the flash and the thunder; a strike
 * restarts all of them, and enabling the component resets them.
 */
#include "garage/LightningFlashes.h"

#include "platform/core/Time.h"

namespace bc {

void LightningFlashes::SetFlash(float intensity) {
    if (Light* l = flash.get()) l->intensity = intensity;
}

float LightningFlashes::NextGap() {
    // Unsigned arithmetic wraps by definition, so the sequence simply carries on.
    sequence_ = sequence_ * 1664525u + 1013904223u;
    // The upper 24 bits fit a float exactly and give a fraction from 0 to just under 1; 0.5 makes
    // a gap of 6.5 s with the default limits.
    const float unit = static_cast<float>(sequence_ >> 8) / static_cast<float>(1u << 24);
    return minGap + (maxGap - minGap) * unit;
}

void LightningFlashes::OnEnable() {
    untilStrike_ = firstStrike;
    flashLeft_ = 0;
    untilThunder_ = -1;
    SetFlash(0);
}

void LightningFlashes::OnDisable() { SetFlash(0); }

void LightningFlashes::Update() {
    const float dt = Time::deltaTime();
    // Once the count drops below 0 the first test fails, so the thunder sounds once per strike.
    if (untilThunder_ >= 0 && (untilThunder_ -= dt) < 0)
        if (Thunderstorm* t = thunder.get()) t->ThunderStorm();
    if (flashLeft_ > 0) {
        flashLeft_ -= dt;
        // A bright stroke, then a weaker return before the dark.
        SetFlash(flashLeft_ <= 0 ? 0 : flashLeft_ > flashSeconds * 0.5f ? brightness : brightness * 0.4f);
    }
    if ((untilStrike_ -= dt) > 0) return;
    ++strikes_;
    flashLeft_ = flashSeconds;
    untilThunder_ = thunderDelay;
    untilStrike_ = NextGap();
    SetFlash(brightness);
}

}  // namespace bc
