/*
 * Wraps, blends and steps periodic values and angles, and smooths a value towards a moving target.
 * The angle functions all rest on DeltaAngle, which itself rests on Repeat, so a change to the
 * wrapping range reaches each of them.
 */
#include "platform/math/Mathf.h"

namespace bc::Mathf {

float Repeat(float t, float length) {
    float r = t - std::floor(t / length) * length;
    // Float rounding can land exactly on `length` for tiny negative t.
    if (r >= length || r < 0.0f) r = 0.0f;
    return r;
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 wraps to 4 within 6, then folds back to 3 - |4 - 3| = 2.
    return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target as given: 350 towards 10 ends on 10, where current + delta would give 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    // Closed-form approximation of a critically damped spring: stable for any
    // frame time, no overshoot past the target.
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when output has reached or crossed the target from either side; it then stops there
    // with zero velocity.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

}  // namespace bc::Mathf
