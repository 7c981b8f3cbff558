#include "platform/audio/AudioMix.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace bc {

void PanGains(float pan, float gain, float& left, float& right) {
    pan = Mathf::Clamp(pan, -1.0f, 1.0f);
    // Maps -1..1 onto 0..pi/2. Pan 0 gives 45 degrees, where cosine and sine are both 0.7071 and
    // the factor 1.4142 brings them to 1; the cap keeps a hard pan from reaching 1.41.
    const float angle = (pan + 1) * Mathf::PI * 0.25f;
    // Equal power, normalised so a centred sound keeps its gain.
    left = Mathf::Min(std::cos(angle) * 1.41421356f, 1.0f) * gain;
    right = Mathf::Min(std::sin(angle) * 1.41421356f, 1.0f) * gain;
}

void AudioMix::Publish(std::vector<VoiceState>& voices) {
    std::lock_guard lock(mutex_);
    // The caller's vector comes back holding an older list, so it must be cleared before it is
    // refilled.
    pending_.swap(voices);
    hasPending_ = true;
}

std::size_t AudioMix::liveVoices() const {
    std::lock_guard lock(mutex_);
    return playing_.size();
}

void AudioMix::Render(float* out, int frames) {
    if (nextPlaying_.capacity() < 256) nextPlaying_.reserve(256);
    std::fill(out, out + std::ptrdiff_t(frames) * 2, 0.0f);
    std::unique_lock lock(mutex_);
    if (hasPending_) {
        current_.swap(pending_);
        hasPending_ = false;
    }
    nextPlaying_.clear();
    for (const VoiceState& v : current_) {
        if (!v.clip || v.clip->frames() == 0) continue;
        double pos = v.position;
        // A voice new to the mixer starts at its gain (a click keeps its
        // attack); one that plays on glides from where it was.
        float fromLeft = v.gainLeft, fromRight = v.gainRight;
        for (const Playing& p : playing_)
            if (p.key == v.key) {
                if (p.serial == v.serial) pos = p.position;  // else the playhead jumped: take the new one
                fromLeft = p.gainLeft;
                fromRight = p.gainRight;
                break;
            }
        const AudioClip& clip = *v.clip;
        const double length = double(clip.frames());
        const int glide = std::min(frames, kGlideFrames);
        const float stepLeft = (v.gainLeft - fromLeft) / float(kGlideFrames);
        const float stepRight = (v.gainRight - fromRight) / float(kGlideFrames);
        float gainLeft = fromLeft, gainRight = fromRight;
        if (!v.paused) {
            const double step = std::max(0.0f, v.pitch);
            for (int f = 0; f < frames; ++f) {
                if (pos >= length) {
                    if (!v.loop) break;  // stays listed at its end so it never restarts
                    pos = std::fmod(pos, length);
                }
                if (f < glide) {
                    gainLeft += stepLeft;
                    gainRight += stepRight;
                } else if (f == glide) {
                    gainLeft = v.gainLeft;
                    gainRight = v.gainRight;
                }
                const auto i0 = std::size_t(pos);
                const std::size_t i1 = i0 + 1 < clip.frames() ? i0 + 1 : (v.loop ? 0 : i0);
                const float t = float(pos - double(i0));
                const float l = clip.At(i0, 0) + (clip.At(i1, 0) - clip.At(i0, 0)) * t;
                const float r = clip.At(i0, 1) + (clip.At(i1, 1) - clip.At(i0, 1)) * t;
                out[2 * f] += l * gainLeft;
                out[2 * f + 1] += r * gainRight;
                pos += step;
            }
        }
        // A glide longer than this buffer goes on in the next one.
        const bool glided = v.paused || frames >= kGlideFrames;
        nextPlaying_.push_back({v.key, v.serial, pos, glided ? v.gainLeft : gainLeft, glided ? v.gainRight : gainRight});
    }
    playing_.swap(nextPlaying_);
    lock.unlock();
    Limit(out, frames);
}

void AudioMix::Limit(float* out, int frames) {
    // Instant attack (no sample passes the ceiling), a release of about
    // 50 ms back to unity.
    constexpr float kRelease = 1.0f / (0.05f * float(AudioClip::kFrequency));
    float g = limiterGain_;
    for (int f = 0; f < frames; ++f) {
        float& l = out[2 * f];
        float& r = out[2 * f + 1];
        const float peak = Mathf::Max(std::abs(l), std::abs(r));
        if (peak * g > kCeiling) g = kCeiling / peak;
        l *= g;
        r *= g;
        g = Mathf::Min(1.0f, g + kRelease);
    }
    limiterGain_ = g;
}

}  // namespace bc
