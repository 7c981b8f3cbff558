#pragma once
// The building blocks the game's sounds are synthesised from: white noise,
// a resonant filter, loop seams and peak levels. Used once per clip, as it
// is made (at scene build), never in a frame.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Mathf.h"

namespace bc::ClipSynthesis {

inline constexpr float kRate = float(AudioClip::kFrequency);
inline constexpr float kTwoPi = 2 * Mathf::PI;

inline std::size_t Frames(float seconds) { return std::size_t(seconds * kRate); }

// Xorshift white noise in [-1, 1]; each seed is its own stream.
struct Noise {
    std::uint32_t s = 0x1234567u;
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s >> 8) / float(1u << 23) - 1.0f;
    }
};

// A state-variable filter: low-pass and band-pass outputs of one resonance
// at `hz`, damped by `damping` (2 is flat, small values ring).
struct Svf {
    float low = 0, band = 0;
    void Step(float in, float hz, float damping) {
        const float f = 2 * std::sin(Mathf::PI * Mathf::Min(hz, kRate / 6) / kRate);
        low += f * band;
        const float high = in - low - damping * band;
        band += f * high;
    }
};

// Scales `s` so its largest sample is `peak` (a silent clip stays silent).
inline void FitPeak(std::vector<float>& s, float peak) {
    float most = 0;
    for (float v : s) most = Mathf::Max(most, std::abs(v));
    if (most <= 0) return;
    const float k = peak / most;
    for (float& v : s) v *= k;
}

// Makes a loop of `frames` frames from `s`, which holds `frames` + `fade`
// frames (interleaved `channels`): its last `fade` frames are blended into
// its first, with equal power, so the end runs into the start without a seam.
inline void Looped(std::vector<float>& s, std::size_t frames, std::size_t fade, int channels) {
    const std::size_t c = std::size_t(channels);
    for (std::size_t i = 0; i < fade; ++i) {
        const float u = (float(i) + 0.5f) / float(fade);
        const float in = std::sin(u * Mathf::PI * 0.5f), out = std::cos(u * Mathf::PI * 0.5f);
        for (std::size_t k = 0; k < c; ++k) s[i * c + k] = s[i * c + k] * in + s[(frames + i) * c + k] * out;
    }
    s.resize(frames * c);
}

}  // namespace bc::ClipSynthesis
