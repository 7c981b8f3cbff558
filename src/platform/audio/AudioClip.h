#pragma once
// PCM sound in memory: float samples in [-1, 1], mono or stereo interleaved,
// at 44.1 kHz. Shared between sources (std::shared_ptr<AudioClip>).
#include <memory>
#include <string>
#include <vector>

namespace bc {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    std::string name;
    int channels = 1;
    std::vector<float> samples;  // frames * channels

    std::size_t frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
    float length() const { return float(frames()) / kFrequency; }  // seconds
    // Sample of channel `c` at frame `f` (mono clips give the same for both).
    float At(std::size_t f, int c) const {
        return samples[f * std::size_t(channels) + std::size_t(channels > 1 ? c : 0)];
    }

    // Bad channel counts or ragged sample arrays are logged and trimmed.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, std::vector<float> samples);
};

}  // namespace bc
