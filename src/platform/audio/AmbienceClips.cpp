// The world's loops: rain, wind and the four environments' beds. Each is
// stereo (the two sides drawn from their own noise, so the sound is wide
// rather than a point in the middle), eight to ten seconds long, with its
// slow swells a whole number of times in the loop and its noise blended
// across the seam.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClips.h"
#include "platform/audio/ClipSynthesis.h"
#include "platform/math/Mathf.h"

namespace bc::AudioClips {
using namespace ClipSynthesis;
namespace {

constexpr float kSeam = 0.5f;  // seconds blended across the loop's seam

// A swell between 0 and 1 that repeats `cycles` times in `loop` seconds.
float Swell(float t, float loop, float cycles, float phase) {
    return 0.5f + 0.5f * std::sin(kTwoPi * cycles * t / loop + phase);
}

// Wind: noise through a low-pass whose cut-off and level rise with the
// gusts, and a faint whistle riding on them.
struct WindShape {
    float lowHz, highHz;  // cut-off between gusts and at a gust's height
    float whistleHz, whistle;  // whistle pitch at a gust's height and level
    float calm;  // level between gusts, of a gust's 1
};

void AddWind(std::vector<float>& s, float loop, const WindShape& shape, float level) {
    const std::size_t frames = s.size() / 2;
    for (int side = 0; side < 2; ++side) {
        Noise noise{0x9e3779b9u + std::uint32_t(side) * 7919u};
        Svf body, whistle;
        for (std::size_t i = 0; i < frames; ++i) {
            const float t = float(i) / kRate;
            // Two slow swells, a little apart on the two sides.
            const float gust = Mathf::Clamp01(0.65f * Swell(t, loop, 1, float(side) * 0.6f) +
                                              0.35f * Swell(t, loop, 3, 1.7f + float(side) * 0.4f));
            const float n = noise.Next();
            body.Step(n, Mathf::Lerp(shape.lowHz, shape.highHz, gust), 1.2f);
            whistle.Step(n, shape.whistleHz * (0.7f + 0.3f * gust), 0.04f);
            const float strength = Mathf::Lerp(shape.calm, 1.0f, gust * gust);
            s[2 * i + std::size_t(side)] +=
                (body.low * 1.6f + whistle.band * shape.whistle * gust * gust) * strength * level;
        }
    }
}

// A bird: a run of quick rising chirps at `hz` on one side.
void AddBird(std::vector<float>& s, float at, int side, float hz, int chirps, float level) {
    const std::size_t frames = s.size() / 2;
    for (int c = 0; c < chirps; ++c) {
        const float start = at + 0.12f * float(c), length = 0.075f;
        float phase = 0;
        for (std::size_t i = Frames(start); i < Frames(start + length) && i < frames; ++i) {
            const float u = (float(i) / kRate - start) / length;
            phase += kTwoPi * hz * (1 + 0.35f * u + 0.04f * std::sin(kTwoPi * 6 * u)) / kRate;
            s[2 * i + std::size_t(side)] += std::sin(phase) * std::sin(Mathf::PI * u) * level;
        }
    }
}

// Crickets: a carrier pulsed 30 times a second in bursts of a third of a second.
void AddCrickets(std::vector<float>& s, float at, int side, float hz, float level) {
    const std::size_t frames = s.size() / 2;
    const float length = 0.33f;
    for (std::size_t i = Frames(at); i < Frames(at + length) && i < frames; ++i) {
        const float t = float(i) / kRate - at;
        const float pulse = Mathf::Max(0.0f, std::sin(kTwoPi * 30 * t));
        s[2 * i + std::size_t(side)] += std::sin(kTwoPi * hz * t) * pulse * pulse * std::sin(Mathf::PI * t / length) * level;
    }
}

// Leaves: a bright rustle that comes and goes with the breeze.
void AddLeaves(std::vector<float>& s, float loop, float level) {
    const std::size_t frames = s.size() / 2;
    for (int side = 0; side < 2; ++side) {
        Noise noise{0x51ed270bu + std::uint32_t(side) * 104729u};
        Svf rustle;
        for (std::size_t i = 0; i < frames; ++i) {
            const float t = float(i) / kRate;
            rustle.Step(noise.Next(), 2400, 1.0f);
            const float breeze = 0.3f + 0.7f * Swell(t, loop, 2, float(side) * 1.3f);
            s[2 * i + std::size_t(side)] += rustle.band * breeze * level;
        }
    }
}

// A hawk far off: a falling scream with a little vibrato.
void AddHawk(std::vector<float>& s, float at, int side, float level) {
    const std::size_t frames = s.size() / 2;
    const float length = 0.7f;
    float phase = 0;
    for (std::size_t i = Frames(at); i < Frames(at + length) && i < frames; ++i) {
        const float u = (float(i) / kRate - at) / length;
        phase += kTwoPi * Mathf::Lerp(2300, 1500, u) * (1 + 0.02f * std::sin(kTwoPi * 25 * u)) / kRate;
        const float env = std::sin(Mathf::PI * Mathf::Min(u * 3, 1.0f) * 0.5f) * (1 - u);
        s[2 * i + std::size_t(side)] += (std::sin(phase) + 0.3f * std::sin(2 * phase)) * env * level;
    }
}

// `loop` seconds of stereo made by `add` (given loop + seam seconds to fill).
template <class Add>
std::shared_ptr<AudioClip> Loop(const char* name, float loop, Add add) {
    return AudioClip::Deferred(name, 2, Frames(loop), [loop, add] {
        std::vector<float> s(Frames(loop + kSeam) * 2);
        add(s, loop);
        Looped(s, Frames(loop), Frames(kSeam), 2);
        FitPeak(s, kClipPeak);
        return s;
    });
}

}  // namespace

std::shared_ptr<AudioClip> Rain() {
    static const auto clip = Loop("Rain", 8, [](std::vector<float>& s, float loop) {
        const std::size_t frames = s.size() / 2;
        for (int side = 0; side < 2; ++side) {
            Noise noise{0x2545f491u + std::uint32_t(side) * 31337u};
            Svf hiss, patter, drop;
            float dropHz = 3000;
            for (std::size_t i = 0; i < frames; ++i) {
                const float t = float(i) / kRate;
                const float n = noise.Next();
                hiss.Step(n, 5200, 1.3f);  // the sheet of rain
                patter.Step(noise.Next(), 900, 1.4f);  // on the ground around
                // About 40 drops a second on each side, each a short ring at its own pitch.
                float kick = 0;
                if (noise.Next() > 0.9982f) {
                    dropHz = 1600 + 2400 * (0.5f + 0.5f * noise.Next());
                    kick = 4 * (0.4f + 0.6f * std::abs(noise.Next()));
                }
                drop.Step(kick, dropHz, 0.12f);
                const float heavier = 0.85f + 0.15f * Swell(t, loop, 2, float(side));
                s[2 * i + std::size_t(side)] = (hiss.band * 0.9f + patter.low * 0.7f + drop.band * 0.35f) * heavier;
            }
        }
    });
    return clip;
}

std::shared_ptr<AudioClip> Wind() {
    static const auto clip = Loop("Wind", 8, [](std::vector<float>& s, float loop) {
        AddWind(s, loop, {220, 900, 750, 0.5f, 0.25f}, 1);
    });
    return clip;
}

std::shared_ptr<AudioClip> EnvironmentBed(int environment) {
    // Made one by one as asked for: a level hears only its own.
    static std::array<std::shared_ptr<AudioClip>, 4> beds;
    const std::size_t e = std::size_t(environment >= 0 && environment < 4 ? environment : 0);
    if (beds[e]) return beds[e];
    switch (e) {
        case 1:
            beds[e] = Loop("SnowBed", 10, [](std::vector<float>& s, float loop) {
                AddWind(s, loop, {160, 520, 1150, 1.2f, 0.2f}, 1);
            });
            break;
        case 2:
            beds[e] = Loop("DirtBed", 10, [](std::vector<float>& s, float loop) {
                AddLeaves(s, loop, 0.3f);
                AddWind(s, loop, {200, 500, 700, 0, 0.35f}, 0.4f);
                for (int k = 0; k < 10; ++k)
                    AddCrickets(s, 0.25f + 0.95f * float(k), k % 2, 4400 + 150 * float(k % 3), 0.08f);
            });
            break;
        case 3:
            beds[e] = Loop("CanyonBed", 10, [](std::vector<float>& s, float loop) {
                AddWind(s, loop, {130, 750, 520, 0.8f, 0.12f}, 1);
                AddHawk(s, 4.2f, 1, 0.06f);
            });
            break;
        default:
            beds[e] = Loop("ForestBed", 10, [](std::vector<float>& s, float loop) {
                AddLeaves(s, loop, 0.5f);
                AddWind(s, loop, {180, 420, 600, 0, 0.4f}, 0.35f);
                AddBird(s, 1.1f, 0, 3900, 3, 0.22f);
                AddBird(s, 3.6f, 1, 4600, 2, 0.16f);
                AddBird(s, 5.2f, 0, 3300, 4, 0.12f);
                AddBird(s, 7.9f, 1, 4200, 3, 0.2f);
            });
    }
    return beds[e];
}

}  // namespace bc::AudioClips
