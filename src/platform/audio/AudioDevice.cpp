/*
 * Turns the state of the enabled audio sources into a list of voices and hands it to the mixer,
 * which SDL's audio thread drains through a callback. Open builds the Impl and tries SDL; if that
 * fails, the device id stays 0 and the mixer is reached through MixForTest instead. Publish runs
 * on the game's thread each EndFrame, so game objects are not touched from the callback. The two
 * threads meet in AudioMix alone, whose lock guards the handover.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMix.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/math/Mathf.h"

namespace bc {

// SDL keeps a raw pointer to this object as the callback's user data, so it lives on the heap
// behind a unique_ptr and must not move while the device is open.
struct AudioDevice::Impl {
    AudioMix mix;
    std::vector<VoiceState> scratch;
    SDL_AudioDeviceID device = 0;
    bool ownsSubsystem = false;

    // Runs on SDL's audio thread. A stereo float frame takes 8 bytes, so a buffer of 8192 bytes
    // asks the mixer for 1024 frames.
    static void Callback(void* user, Uint8* stream, int bytes) {
        static_cast<Impl*>(user)->mix.Render(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
    }

    // The device closes first: that ends the callback before the mix it renders from is destroyed
    // with the other members.
    ~Impl() {
        if (device) SDL_CloseAudioDevice(device);
        if (ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool OpenSdl() {
        // With no sound card the default driver only prints errors; go
        // straight to SDL's dummy output unless a driver was asked for.
        if (!std::getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd"))
            SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info(std::string("Audio: no sound output (") + SDL_GetError() + "); mixing silently");
            return false;
        }
        // Set before the device is opened, so a failed open still gives the subsystem back in the
        // destructor.
        ownsSubsystem = true;
        SDL_AudioSpec want{}, have{};
        want.freq = AudioClip::kFrequency;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &Callback;
        want.userdata = this;
        // The final 0 allows no format changes: SDL converts for the hardware itself, and the
        // callback can rely on stereo floats at kFrequency.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (!device) {
            Log::Info(std::string("Audio: no sound device (") + SDL_GetError() + "); mixing silently");
            return false;
        }
        Log::Info(std::string("Audio: playing through SDL driver ") + SDL_GetCurrentAudioDriver());
        // SDL opens devices paused; the callback starts running from here.
        SDL_PauseAudioDevice(device, 0);
        return true;
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open(bool useSdl) {
    // Sound is heard (or mixed for a test) from now on: clips are made here,
    // at load, rather than on first play.
    AudioClip::SetHeard();
    auto impl = std::make_unique<Impl>();
    impl->scratch.reserve(64);
    // Neither a refused nor a failed SDL output is an error: the caller gets a working device
    // either way.
    if (!useSdl || !impl->OpenSdl()) {
        if (!useSdl) Log::Info("Audio: null device (mixing for tests only)");
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AudioDevice::~AudioDevice() = default;

// True for any SDL device that opened, the dummy driver's included.
bool AudioDevice::hasHardware() const { return impl_->device != 0; }

std::size_t AudioDevice::liveVoices() const { return impl_->mix.liveVoices(); }

void AudioDevice::EndFrame() { Publish(); }

void AudioDevice::Publish() {
    // Reused between frames to save allocations. After the swap in AudioMix::Publish it holds an
    // older list, and clearing it drops those clip references on this thread.
    std::vector<VoiceState>& out = impl_->scratch;
    out.clear();
    const AudioListener* listener = AudioListener::active();
    const Vector3 ears = listener ? listener->transform().position() : Vector3::zero();
    const Vector3 earsRight = listener ? listener->transform().right() : Vector3::right();
    const bool listenerPause = AudioListener::pause;
    const float master = Mathf::Clamp01(AudioListener::volume);
    for (const AudioSource* s : Registry<AudioSource>::all()) {
        if (!s->isActiveAndEnabled() || s->voices().empty()) continue;
        // A muted source is still published, at gain 0, so the mixer keeps its playhead and can
        // glide the level down and back up.
        float gain = s->mute ? 0.0f : Mathf::Max(s->volume, 0.0f) * master * AudioMixer::GroupGain(s->mixerGroup);
        float pan = 0;
        const float blend = Mathf::Clamp01(s->spatialBlend);
        if (blend > 0 && listener) {
            const Vector3 offset = s->transform().position() - ears;
            // The blend mixes flat and distance gain: with a blend of 0.5 and a roll-off of 0.2
            // the factor is 0.6, so a gain of 0.5 becomes 0.3.
            gain *= Mathf::Lerp(1.0f, LinearRollOff(offset.Magnitude(), s->minDistance, s->maxDistance), blend);
            pan = Vector3::Dot(offset.Normalized(), earsRight) * blend;
        }
        const bool paused = s->paused() || (listenerPause && !s->ignoreListenerPause);
        for (const AudioSource::Voice& v : s->voices()) {
            VoiceState st;
            st.key = (s->id() << 24) ^ v.serial;
            st.serial = v.serial;
            // A clip made before the output opened is made here, on the
            // game's thread, not in the mixer's.
            if (v.clip) v.clip->samples();
            st.clip = v.clip;
            st.position = v.position;
            st.pitch = Mathf::Max(s->pitch, 0.0f);
            st.loop = v.loop;
            st.paused = paused;
            PanGains(pan, gain * v.volumeScale, st.gainLeft, st.gainRight);
            out.push_back(std::move(st));
        }
    }
    // Called even when the list is empty; otherwise the mixer would go on playing the last voices
    // it was given.
    impl_->mix.Publish(out);
}

std::vector<float> AudioDevice::MixForTest(int frames) {
    std::vector<float> buffer(std::size_t(Mathf::Max(frames, 0)) * 2, 0.0f);
    MixForTest(buffer.data(), frames);
    return buffer;
}

void AudioDevice::MixForTest(float* out, int frames) {
    // With an SDL device open this leaves `out` untouched; the vector overload returns silence
    // because it zeroes its buffer beforehand.
    if (!impl_->device && frames > 0) impl_->mix.Render(out, frames);
}

}  // namespace bc
