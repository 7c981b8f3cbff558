#pragma once
// The mixing core shared by the device thread and tests: the main thread
// publishes what plays (gains already worked out), the mixer renders it.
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
    // Main thread: hands over the next state (swapped in, never copied under lock).
    void Publish(std::vector<VoiceState>& voices);
    // Device thread: adds `frames` stereo frames into `out` (interleaved L R),
    // which it zeroes first.
    void Render(float* out, int frames);
    std::size_t liveVoices() const;

private:
    struct Playing {
        std::uint64_t key;
        std::uint32_t serial;
        double position;
    };
    mutable std::mutex mutex_;
    std::vector<VoiceState> pending_;
    bool hasPending_ = false;
    std::vector<VoiceState> current_;  // device thread only
    std::vector<Playing> playing_;  // device thread only
    std::vector<Playing> nextPlaying_;
};

// Equal-power gains for a pan in [-1 (left), 1 (right)].
void PanGains(float pan, float gain, float& left, float& right);

}  // namespace bc
