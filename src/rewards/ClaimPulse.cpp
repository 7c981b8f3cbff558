/*
 * Scales the object by a raised cosine around the size it had on waking, and puts that size back
 * when destroyed.
 */
#include "rewards/ClaimPulse.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace bc {

void ClaimPulse::Awake() { base_ = transform().localScale(); }

void ClaimPulse::Update() {
    if (Period <= 0) return;
    phase_ = std::fmod(phase_ + Time::deltaTime() / Period, 1.0f);
    // Phase 0 gives the resting size and phase 0.5 the peak, 1 + Amount, which is 1.08 by default.
    const float k = 1 + Amount * 0.5f * (1 - std::cos(phase_ * 6.2831853f));
    transform().SetLocalScale(base_ * k);
}

void ClaimPulse::OnDestroy() { transform().SetLocalScale(base_); }

}  // namespace bc
