/*
 * Moves one level between the preference store, an optional slider and the mixer. Start and
 * ResetToDefault set the slider and finish in SetValue, which stores the slider's value before it
 * feeds the mixer.
 */
#include "progress/MixerLevelSetting.h"

#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredSettings.h"

namespace bc {

float MixerLevelSetting::Stored() const {
    if (const Slider* s = Slide.get()) return StoredSettings::Level(key(), s->minValue, s->maxValue);
    return StoredSettings::Level(key());
}

void MixerLevelSetting::Start() {
    const float level = Stored();
    Log::Info(std::string(key()) + " stored level " + std::to_string(level));
    if (Slider* s = Slide.get()) s->value = level;
    SetValue();
}

void MixerLevelSetting::SetValue() {
    if (const Slider* s = Slide.get()) {
        Log::Info(std::string(key()) + " set to " + std::to_string(s->value));
        PlayerPrefs::SetFloat(key(), s->value);
    }
    // Goes through Stored rather than the slider, so the mixer still gets a range-checked level
    // when no slider is set.
    AudioMixer::SetFloat(parameter(), Stored());
}

void MixerLevelSetting::ResetToDefault() {
    if (Slider* s = Slide.get()) s->value = 0.0f;
    SetValue();
}

}  // namespace bc
