#pragma once
// The mixing core shared by the device thread and tests: the main thread
// publishes what plays (gains already worked out), the mixer renders it.
// A voice whose gain changes glides to the new gain over a few
// milliseconds (a sound muted or faded between frames does not click),
// and a limiter holds the sum's peaks at kCeiling (-1 dBFS) so a pile of
// loud sounds never clips.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace bc {

struct VoiceState {
    std::uint64_t key = 0;  // source id and voice slot
    std::uint32_t serial = 0;
    std::shared_ptr<AudioClip> clip;
    double position = 0;  // frames, at publication
    float pitch = 1;
    float gainLeft = 1, gainRight = 1;
    bool loop = false;
    bool paused = false;
};

class AudioMix {
public:
    static constexpr float kCeiling = 0.891251f;  // -1 dBFS
    static constexpr int kGlideFrames = 512;  // about 12 ms

    // Main thread: hands over the next state (swapped in, never copied under lock).
    void Publish(std::vector<VoiceState>& voices);
    // Device thread: adds `frames` stereo frames into `out` (interleaved L R),
    // which it zeroes first.
    void Render(float* out, int frames);
    std::size_t liveVoices() const;

private:
    void Limit(float* out, int frames);
    struct Playing {
        std::uint64_t key;
        std::uint32_t serial;
        double position;
        float gainLeft, gainRight;  // reached at the end of the last render
    };
    mutable std::mutex mutex_;
    std::vector<VoiceState> pending_;
    bool hasPending_ = false;
    std::vector<VoiceState> current_;  // device thread only
    std::vector<Playing> playing_;  // device thread only
    std::vector<Playing> nextPlaying_;
    float limiterGain_ = 1;  // device thread only
};

// Equal-power gains for a pan in [-1 (left), 1 (right)].
void PanGains(float pan, float gain, float& left, float& right);

}  // namespace bc
