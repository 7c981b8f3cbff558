#pragma once
// The sound output, as an engine module: each EndFrame it works out every
// playing source's gains (listener, roll-off, mixer groups, master volume)
// and publishes them to the mixer running on SDL's audio thread. Without a
// sound card it falls back quietly to a null device: the mixer still runs,
// and MixForTest renders what would be heard.
#include <memory>
#include <vector>

#include "platform/core/Engine.h"

namespace bc {

class AudioDevice final : public EngineModule {
public:
    // Always gives a device; `useSdl` false = the null device straight away.
    static std::unique_ptr<AudioDevice> Open(bool useSdl = true);
    ~AudioDevice() override;

    void EndFrame() override;
    // Publishes now (EndFrame does this each frame).
    void Publish();
    bool hasHardware() const;
    // Sounds the mixer played in its last buffer.
    std::size_t liveVoices() const;
    // Renders `frames` stereo frames of the published state (null device
    // only; an SDL device returns silence so the two never race).
    std::vector<float> MixForTest(int frames);
    // The same into `out` (2 * frames floats), allocating nothing: what the
    // device's thread does each buffer, for a bench to count.
    void MixForTest(float* out, int frames);

    struct Impl;

private:
    explicit AudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace bc
