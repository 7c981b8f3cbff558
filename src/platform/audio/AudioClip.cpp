/*
 * Holds clips whose samples are either given at once or made by a stored function on first read.
 * Create fills everything in immediately, while Deferred records the length and leaves the work to
 * samples(), which runs it once even if several threads ask together. The process-wide heard flag
 * makes Deferred call samples() itself before returning.
 */
#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"

namespace bc {
namespace {
std::atomic<bool> g_heard{false};

int CheckedChannels(const std::string& name, int channels) {
    if (channels == 1 || channels == 2) return channels;
    Log::Error("AudioClip " + name + ": " + std::to_string(channels) +
               " channels; only mono and stereo play. Using mono");
    return 1;
}
}  // namespace

void AudioClip::SetHeard() { g_heard.store(true, std::memory_order_release); }
bool AudioClip::heard() { return g_heard.load(std::memory_order_acquire); }

const std::vector<float>& AudioClip::samples() const {
    // The acquire load pairs with the release store below: a thread that sees true also sees the
    // finished samples_, and skips call_once.
    if (!made_.load(std::memory_order_acquire)) {
        std::call_once(once_, [this] {
            std::vector<float> s = make_();
            // Frees whatever the function captured; it is not needed again.
            make_ = nullptr;
            const std::size_t want = frames_ * std::size_t(channels);
            if (s.size() != want) {
                Log::Warning("AudioClip " + name + ": synthesised " + std::to_string(s.size()) + " samples, not " +
                             std::to_string(want) + "; fitted to its length");
                s.resize(want, 0.0f);
            }
            samples_ = std::move(s);
            made_.store(true, std::memory_order_release);
        });
    }
    return samples_;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, std::vector<float> samples) {
    auto c = std::make_shared<AudioClip>();
    // Checked before the divisions below, which need a count of 1 or 2.
    channels = CheckedChannels(name, channels);
    if (samples.size() % std::size_t(channels) != 0) {
        Log::Warning("AudioClip " + name + ": sample count is not a whole number of frames; trimmed");
        // Integer division drops the incomplete frame: 5 stereo samples become 4, which is 2
        // frames.
        samples.resize(samples.size() / std::size_t(channels) * std::size_t(channels));
    }
    c->name = std::move(name);
    c->channels = channels;
    c->frames_ = samples.size() / std::size_t(channels);
    c->samples_ = std::move(samples);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, int channels, std::size_t frames,
                                               std::function<std::vector<float>()> make) {
    auto c = std::make_shared<AudioClip>();
    // Must come before name is moved away, as the error message uses it.
    c->channels = CheckedChannels(name, channels);
    c->name = std::move(name);
    c->frames_ = frames;
    c->make_ = std::move(make);
    c->made_.store(!c->make_, std::memory_order_release);
    if (heard()) c->samples();
    return c;
}

}  // namespace bc
