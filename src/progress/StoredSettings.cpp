#include "progress/StoredSettings.h"

#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"

namespace bc::StoredSettings {
namespace {
float Clamped(std::string_view key, float value, float min, float max) {
    if (value >= min && value <= max) return value;  // NaN fails both and is clamped
    const float clamped = value > max ? max : min;
    Log::Warning("\"" + std::string(key) + "\" holds " + std::to_string(value) + ", outside " + std::to_string(min) +
                 " to " + std::to_string(max) + "; using " + std::to_string(clamped));
    return clamped;
}
}  // namespace

float MasterVolume() {
    if (!PlayerPrefs::HasKey(kVolume)) return 1.0f;
    return Clamped(kVolume, PlayerPrefs::GetFloat(kVolume), 0, 1);
}

float Level(std::string_view key, float min, float max) { return Clamped(key, PlayerPrefs::GetFloat(key), min, max); }

int Quality(int levels) {
    const int stored = PlayerPrefs::GetInt(kQuality);
    if (stored >= 0 && stored < levels) return stored;
    const int clamped = stored < 0 ? 0 : levels - 1;
    Log::Warning("\"QualityLevel\" holds " + std::to_string(stored) + " but the game has quality levels 0 to " +
                 std::to_string(levels - 1) + "; using " + std::to_string(clamped));
    return clamped;
}

void ApplyAll() {
    AudioListener::volume = MasterVolume();
    AudioMixer::SetFloat("MusicVolume", Level(kMusic));
    AudioMixer::SetFloat("EffectsVolume", Level(kEffects));
    // A quality the player never chose leaves the run's own (--quality, or
    // the default): an absent key read as 0 would drop every fresh install
    // to the lowest level and override the command line.
    if (PlayerPrefs::HasKey(kQuality))
        QualitySettings::SetQualityLevel(Quality(static_cast<int>(QualitySettings::names().size())));
}

}  // namespace bc::StoredSettings
