#pragma once
// PCM sound in memory: float samples in [-1, 1], mono or stereo interleaved,
// at 44.1 kHz. Shared between sources (std::shared_ptr<AudioClip>).
//
// A synthesised clip may be deferred: its length is known at once, its
// samples are made the first time they are read. Nothing reads them in a
// process without sound output, so a headless run does not pay for music
// it never plays; once a device is open, deferred clips are made as they
// are created (at scene build), never in the middle of a frame.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace bc {

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    std::string name;
    int channels = 1;

    std::size_t frames() const { return frames_; }
    float length() const { return float(frames()) / kFrequency; }  // seconds
    // Frames * channels samples; a deferred clip makes them now, on the
    // calling thread.
    const std::vector<float>& samples() const;
    bool synthesised() const { return made_.load(std::memory_order_acquire); }
    // Sample of channel `c` at frame `f` (mono clips give the same for both).
    float At(std::size_t f, int c) const {
        return samples()[f * std::size_t(channels) + std::size_t(channels > 1 ? c : 0)];
    }

    // Bad channel counts or ragged sample arrays are logged and trimmed.
    static std::shared_ptr<AudioClip> Create(std::string name, int channels, std::vector<float> samples);
    // A clip of `frames` frames whose samples `make` gives when first read;
    // made at once when sound is heard. A `make` that gives another length
    // is logged and its result cut or padded with silence to `frames`.
    static std::shared_ptr<AudioClip> Deferred(std::string name, int channels, std::size_t frames,
                                               std::function<std::vector<float>()> make);

    // Set when a sound output opens: from then on deferred clips are made
    // as they are created.
    static void SetHeard();
    static bool heard();

private:
    std::size_t frames_ = 0;
    mutable std::vector<float> samples_;
    mutable std::function<std::vector<float>()> make_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> made_{true};
};

}  // namespace bc
