#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"

namespace bc {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, std::vector<float> samples) {
    auto c = std::make_shared<AudioClip>();
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip " + name + ": " + std::to_string(channels) +
                   " channels; only mono and stereo play. Using mono");
        channels = 1;
    }
    if (samples.size() % std::size_t(channels) != 0) {
        Log::Warning("AudioClip " + name + ": sample count is not a whole number of frames; trimmed");
        samples.resize(samples.size() / std::size_t(channels) * std::size_t(channels));
    }
    c->name = std::move(name);
    c->channels = channels;
    c->samples = std::move(samples);
    return c;
}

}  // namespace bc
