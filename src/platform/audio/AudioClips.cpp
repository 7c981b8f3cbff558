#include "platform/audio/AudioClips.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/audio/ClipSynthesis.h"
#include "platform/math/Mathf.h"

namespace bc::AudioClips {
using namespace ClipSynthesis;
namespace {

// A plucked/struck tone: a few harmonics with an exponential decay. Only
// the fundamental turns, by a fixed rotation a sample (in double, so it
// stays on pitch over seconds); the harmonics follow from it by Chebyshev's
// recurrence, sin((h+1)x) = 2 cos x sin(hx) - sin((h-1)x), and the decay and
// the envelope's ramps advance by a factor and a step. Four interleaved lanes
// of samples keep the steps from waiting on each other. The game makes its
// music and effects at start-up, where a sine per harmonic, an exponential
// and two divisions a sample were a good part of the first load.
template <int Harmonics>
void AddHarmonics(float* out, std::size_t n, float seconds, float freq, float amp, float decay, float attack) {
    constexpr int kLanes = 4;
    const double w = double(kTwoPi) * double(freq) / double(kRate);
    double re[kLanes], im[kLanes];
    for (int l = 0; l < kLanes; ++l) {
        re[l] = std::cos(w * l);
        im[l] = std::sin(w * l);
    }
    const double stepRe = std::cos(w * kLanes), stepIm = std::sin(w * kLanes);
    const double fall = std::exp(-double(decay) / double(kRate));
    double falling[kLanes];
    for (int l = 0; l < kLanes; ++l) falling[l] = double(amp) * std::pow(fall, l);
    const double fallStep = std::pow(fall, kLanes);
    const float attackStep = 1.0f / (attack * kRate), cutStep = 1.0f / (0.01f * kRate);
    const float end = seconds * kRate;
    // Whole blocks of four samples, then the last few, one lane at a time.
    auto block = [&](std::size_t i, float* into) {
        for (int l = 0; l < kLanes; ++l) {
            const double twoCos = 2 * re[l];
            double before = 0, now = im[l], v = now;
            for (int h = 2; h <= Harmonics; ++h) {
                const double next = twoCos * now - before;
                before = now;
                now = next;
                v += now / double(h * h);
            }
            const double r = re[l] * stepRe - im[l] * stepIm;
            im[l] = re[l] * stepIm + im[l] * stepRe;
            re[l] = r;
            const float at = float(i + std::size_t(l));
            // Rises over the attack, and falls to nothing just before the cut, so it does not click.
            const float env = Mathf::Min(at * attackStep, 1.0f) * Mathf::Clamp01((end - at) * cutStep);
            into[l] = float(v * falling[l]) * env;
            falling[l] *= fallStep;
        }
    };
    std::size_t i = 0;
    float made[kLanes];
    for (; i + kLanes <= n; i += kLanes) {
        block(i, made);
        for (int l = 0; l < kLanes; ++l) out[i + std::size_t(l)] += made[l];
    }
    if (i < n) {
        block(i, made);
        for (std::size_t l = 0; i + l < n; ++l) out[i + l] += made[l];
    }
}

void AddTone(std::vector<float>& out, float start, float seconds, float freq, float amp, float decay,
             float attack = 0.005f, int harmonics = 3) {
    const std::size_t s0 = Frames(start);
    if (s0 >= out.size()) return;
    const std::size_t n = std::min(Frames(seconds), out.size() - s0);
    float* at = out.data() + s0;
    switch (harmonics) {
        case 1:
            return AddHarmonics<1>(at, n, seconds, freq, amp, decay, attack);
        case 2:
            return AddHarmonics<2>(at, n, seconds, freq, amp, decay, attack);
        case 3:
            return AddHarmonics<3>(at, n, seconds, freq, amp, decay, attack);
        default:  // four at most: a fifth harmonic at 1/25 is not heard
            return AddHarmonics<4>(at, n, seconds, freq, amp, decay, attack);
    }
}

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, float(semitonesFromA4) / 12.0f); }

}  // namespace

std::shared_ptr<AudioClip> EngineLoop() {
    static const auto clip = AudioClip::Deferred("EngineLoop", 1, Frames(0.5f), [] {
        // Half a second; every component is a whole number of cycles in it
        // (multiples of 2 Hz), so the loop has no seam.
        std::vector<float> s(Frames(0.5f));
        Noise noise;
        float rumble = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) / kRate;
            const float firing = 0.6f + 0.4f * std::sin(kTwoPi * 28 * t);  // cylinder pulses
            float v = 0.55f * std::sin(kTwoPi * 56 * t) + 0.3f * std::sin(kTwoPi * 112 * t + 0.5f) +
                0.18f * std::sin(kTwoPi * 168 * t + 1.1f) + 0.1f * std::sin(kTwoPi * 224 * t);
            rumble += (noise.Next() - rumble) * 0.05f;
            s[i] = (v * firing + rumble * 0.25f) * 0.5f;
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> ButtonClick() {
    static const auto clip = AudioClip::Deferred("ButtonClick", 1, Frames(0.09f), [] {
        // A wooden tock: a knock of noise over two damped partials low
        // enough to carry over the music (a bright tick is masked by its
        // arpeggio), long enough to be heard as a sound and not a tick.
        std::vector<float> s(Frames(0.09f));
        Noise noise;
        Svf knock;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) / kRate;
            knock.Step(noise.Next(), 2600, 0.8f);
            const float body =
                std::sin(kTwoPi * 880 * t) * std::exp(-t * 55) + 0.45f * std::sin(kTwoPi * 1760 * t) * std::exp(-t * 90);
            s[i] = (body + knock.band * 1.2f * std::exp(-t * 260)) * Mathf::Min(t / 0.001f, 1.0f) *
                Mathf::Clamp01((0.09f - t) / 0.01f);
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> Play() {
    static const auto clip = AudioClip::Deferred("Play", 1, Frames(0.45f), [] {
        std::vector<float> s(Frames(0.45f));
        float phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) / kRate, u = t / 0.45f;
            phase += kTwoPi * Mathf::Lerp(420, 940, u * u) / kRate;
            s[i] = (std::sin(phase) + 0.3f * std::sin(2 * phase)) * std::sin(Mathf::PI * u) * 0.35f;
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> Win() {
    static const auto clip = AudioClip::Deferred("Win", 1, Frames(1.3f), [] {
        std::vector<float> s(Frames(1.3f));
        const int notes[] = {3, 7, 10, 15};  // C5 E5 G5 C6
        for (int k = 0; k < 4; ++k)
            AddTone(s, 0.12f * float(k), k == 3 ? 0.9f : 0.35f, Note(notes[k]), 0.35f, k == 3 ? 3.0f : 7.0f);
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> Lose() {
    static const auto clip = AudioClip::Deferred("Lose", 1, Frames(1.4f), [] {
        std::vector<float> s(Frames(1.4f));
        const int notes[] = {-2, -5, -9};  // G4 E4 C4, falling
        for (int k = 0; k < 3; ++k) {
            AddTone(s, 0.3f * float(k), k == 2 ? 0.8f : 0.4f, Note(notes[k]), 0.3f, 3.5f, 0.01f, 4);
            AddTone(s, 0.3f * float(k), k == 2 ? 0.8f : 0.4f, Note(notes[k]) * 1.006f, 0.15f, 3.5f, 0.01f, 2);
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> Reset() {
    static const auto clip = AudioClip::Deferred("Reset", 1, Frames(0.4f), [] {
        std::vector<float> s(Frames(0.4f));
        Noise noise;
        float lp = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float u = float(i) / float(s.size());
            lp += (noise.Next() - lp) * Mathf::Lerp(0.02f, 0.3f, u);  // the swoosh opens up
            s[i] = lp * std::sin(Mathf::PI * u) * 0.8f;
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> ConeHit() {
    static const auto clip = AudioClip::Deferred("ConeHit", 1, Frames(0.25f), [] {
        std::vector<float> s(Frames(0.25f));
        Noise noise;
        float phase = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) / kRate;
            phase += kTwoPi * Mathf::Lerp(260, 150, Mathf::Min(t * 12, 1.0f)) / kRate;
            s[i] = (std::sin(phase) * std::exp(-t * 22) + noise.Next() * 0.5f * std::exp(-t * 180)) * 0.6f;
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> Shatter() {
    static const auto clip = AudioClip::Deferred("Shatter", 1, Frames(1.0f), [] {
        std::vector<float> s(Frames(1.0f));
        Noise noise;
        float prev = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) / kRate;
            const float n = noise.Next();
            s[i] = (n - prev) * 0.5f * std::exp(-t * 9);  // bright: high-passed noise
            prev = n;
        }
        for (int k = 0; k < 24; ++k) {  // falling shards
            const float when = 0.02f + 0.8f * float(k * 37 % 24) / 24.0f * float(k) / 24.0f;
            AddTone(s, when, 0.12f, 2800 + float(k * 613 % 4200), 0.12f * (1 - when), 40, 0.001f, 1);
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> Thunder() {
    static const auto clip = AudioClip::Deferred("Thunder", 1, Frames(3.5f), [] {
        std::vector<float> s(Frames(3.5f));
        Noise noise;
        float a = 0, b = 0, swell = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const float t = float(i) / kRate;
            const float n = noise.Next();
            a += (n - a) * 0.03f;  // two low-pass stages: rumble
            b += (a - b) * 0.03f;
            swell += (std::abs(noise.Next()) - swell) * 0.0004f;  // slow rolling
            const float crack = n * std::exp(-t * 30) * 0.5f;
            // Rounded off, not cut flat: the rumble's loudest rolls saturate.
            s[i] = std::tanh((b * 6 * (0.5f + swell * 2) * std::exp(-t * 0.9f) + crack) * Mathf::Min(t / 0.01f, 1.0f));
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

std::shared_ptr<AudioClip> Music() {
    static const auto clip = AudioClip::Deferred("Music", 2, Frames(8.0f), [] {
        // Eight seconds, four chords (C, Am, F, G) at 120 bpm: a soft pad,
        // a plucked bass on the beat and an arpeggio in eighths. Every note
        // ends inside the loop, so it repeats cleanly.
        const float bar = 2.0f;
        std::vector<float> left(Frames(4 * bar)), right(left.size());
        const int chords[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
        for (int c = 0; c < 4; ++c) {
            const float start = float(c) * bar;
            for (int k = 0; k < 3; ++k) {
                AddTone(left, start, bar, Note(chords[c][k]), 0.07f, 0.6f, 0.25f, 2);
                AddTone(right, start, bar, Note(chords[c][k]) * 1.003f, 0.07f, 0.6f, 0.25f, 2);
            }
            for (int beat = 0; beat < 4; ++beat) {
                const float when = start + 0.5f * float(beat);
                AddTone(left, when, 0.45f, Note(chords[c][0] - 12), 0.16f, 5, 0.005f, 3);
                AddTone(right, when, 0.45f, Note(chords[c][0] - 12), 0.16f, 5, 0.005f, 3);
            }
            for (int e = 0; e < 8; ++e) {
                const int pitch = chords[c][e % 3] + 12 * (e / 3 % 2);
                auto& side = e % 2 ? right : left;
                AddTone(side, start + 0.25f * float(e), 0.24f, Note(pitch + 12), 0.08f, 9, 0.003f, 2);
            }
        }
        std::vector<float> s(left.size() * 2);
        for (std::size_t i = 0; i < left.size(); ++i) {
            s[2 * i] = left[i];
            s[2 * i + 1] = right[i];
        }
        FitPeak(s, kClipPeak);
        return s;
    });
    return clip;
}

}  // namespace bc::AudioClips
