/*
 * Keeps each source's list of playing voices and moves their playheads in unscaled time. Play and
 * PlayOneShot add voices, Update advances them through Advance, and finished ones drop out of the
 * list. The list holds at most one main voice, since Play removes the old one first, with
 * one-shots beside it. The audio device reads the list when it publishes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace bc {
namespace {
std::uint64_t g_nextId = 1;
// Shared by all sources, so voices of different sources do not get the same serial until the
// counter wraps.
std::uint32_t g_nextSerial = 1;
}  // namespace

// With a range of 10 to 50, a distance of 20 gives 30 / 40 = 0.75. An empty or reversed range cuts
// straight from 1 to 0 and never reaches the division.
float LinearRollOff(float distance, float minDistance, float maxDistance) {
    if (distance <= minDistance) return 1;
    if (distance >= maxDistance || maxDistance <= minDistance) return 0;
    return (maxDistance - distance) / (maxDistance - minDistance);
}

void AudioSource::Awake() {
    id_ = g_nextId++;
    // Room for a clip and a few one-shots over it, made as the scene is
    // built: the first sound played mid-scene (a thunderclap) does not
    // allocate in its frame.
    voices_.reserve(4);
}

void AudioSource::Play() {
    // Restarts the main clip but leaves one-shots sounding. This comes before the clip check, so
    // Play with no clip still ends the old one.
    std::erase_if(voices_, [](const Voice& v) { return v.main; });
    paused_ = false;
    if (!clip) {
        Log::Warning("AudioSource on " + gameObject().name + ": Play with no clip");
        return;
    }
    voices_.push_back({clip, 0, 1, g_nextSerial++, loop, true});
}

void AudioSource::Stop() {
    voices_.clear();
    paused_ = false;
}

void AudioSource::Pause() { paused_ = true; }
void AudioSource::UnPause() { paused_ = false; }

// Does not lift a pause: a one-shot added to a paused source waits for UnPause or Play. At 16
// voices the oldest one-shot gives way; with at most one main voice there is always one to find.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning("AudioSource on " + gameObject().name + ": PlayOneShot with no clip");
        return;
    }
    // A burst of hits should not pile up without bound.
    if (voices_.size() >= 16)
        voices_.erase(std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.main; }));
    voices_.push_back({std::move(oneShot), 0, volumeScale, g_nextSerial++, false, false});
}

// Looks at the source's own pause only, so it stays true while AudioListener::pause holds the
// sound.
bool AudioSource::isPlaying() const { return !voices_.empty() && !paused_; }

float AudioSource::time() const {
    for (const Voice& v : voices_)
        if (v.main) return float(v.position / AudioClip::kFrequency);
    return 0;
}

void AudioSource::SetTime(float seconds) {
    for (Voice& v : voices_)
        if (v.main && v.clip) {
            v.position = std::clamp(double(seconds) * AudioClip::kFrequency, 0.0, double(v.clip->frames()));
            // The new serial makes the mixer take this position; under the old one it would carry
            // on from its own playhead.
            v.serial = g_nextSerial++;
        }
}

void AudioSource::Advance(float seconds) {
    if (paused_ || (AudioListener::pause && !ignoreListenerPause) || seconds <= 0) return;
    const double step = double(seconds) * AudioClip::kFrequency * std::max(pitch, 0.0f);
    for (std::size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        // Copied on each advance, so changing `loop` during playback takes effect; one-shots keep
        // playing once.
        if (v.main) v.loop = loop;
        if (v.fresh) {
            v.fresh = false;
            ++i;
            continue;
        }
        const double frames = double(v.clip ? v.clip->frames() : 0);
        v.position += step;
        // At frame 950 of 1000 with a step of 100, a looping voice wraps to 50 and keeps the
        // overshoot; any other voice is removed.
        if (v.position >= frames) {
            if (v.loop && frames > 0) {
                v.position = std::fmod(v.position, frames);
            } else {
                voices_.erase(voices_.begin() + std::ptrdiff_t(i));
                // The erase moved the next voice into slot i, so i stays as it is, and `v` must
                // not be used again.
                continue;
            }
        }
        ++i;
    }
}

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::OnEnable() {
    Registry<AudioSource>::Add(this);
    if (playOnAwake && clip && voices_.empty()) Play();
}

void AudioSource::OnDisable() {
    Registry<AudioSource>::Remove(this);
    // Clears the voices, one-shots included, so enabling the source again starts from nothing and
    // playOnAwake can play once more.
    Stop();
}

}  // namespace bc
