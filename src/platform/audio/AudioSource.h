#pragma once
// Plays clips. The playhead runs on the main thread in unscaled time (so
// isPlaying and time are exact and work headless); the device follows it.
// 3D sources (spatialBlend 1) fade linearly from minDistance to maxDistance
// from the listener and pan to its side.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace bc {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;  // playback rate; 0 holds, negative is treated as 0
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    float spatialBlend = 0;  // 0 = 2D, 1 = 3D
    float minDistance = 1;  // world units
    float maxDistance = 500;
    std::string mixerGroup = "Effects";  // "Music" or "Effects"
    // Keeps playing while AudioListener::pause is set (menu sounds).
    bool ignoreListenerPause = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    bool isPlaying() const;
    float time() const;  // seconds into the clip
    void SetTime(float seconds);

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnEnable() override;

    // One playing sound of this source, as the device needs it.
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // frames
        float volumeScale = 1;
        std::uint32_t serial = 0;  // changes when the playhead jumps
        bool loop = false;
        bool main = false;  // the clip (not a one-shot)
        // Not yet advanced: the mixer gets it from its first sample, so a
        // click started mid-frame keeps its attack.
        bool fresh = true;
    };
    const std::vector<Voice>& voices() const { return voices_; }
    bool paused() const { return paused_; }
    // Advances the playheads by `seconds` of real time (called from Update).
    void Advance(float seconds);
    std::uint64_t id() const { return id_; }

private:
    std::vector<Voice> voices_;
    bool paused_ = false;
    std::uint64_t id_ = 0;
};

// Distance attenuation: 1 inside minDistance, 0 beyond maxDistance, linear between.
float LinearRollOff(float distance, float minDistance, float maxDistance);

}  // namespace bc
