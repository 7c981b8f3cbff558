/*
 * Ties the settings widgets to the audio listener, the renderer and the preference store. Start
 * brings the stored volume onto the slider, and the change handlers then carry widget values the
 * other way. The volume is the one value written to the store.
 */
#include "progress/SettingsController.h"

#include <string>

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/kits/MoveInAnimation.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"
#include "progress/StoredSettings.h"

namespace bc {

void SettingsController::OnEnable() { PlayInAnimations(); }

void SettingsController::PlayInAnimations() {
    for (const Ref<GameObject>& panel : InAnims)
        if (GameObject* o = panel.get())
            if (MoveInAnimation* anim = o->GetComponent<MoveInAnimation>()) anim->Play();
}

void SettingsController::Start() {
    // From here on the key exists. A stored 0 counts as present, so a muted game stays muted.
    if (!PlayerPrefs::HasKey(StoredSettings::kVolume)) PlayerPrefs::SetFloat(StoredSettings::kVolume, 1.0f);
    const float stored = StoredSettings::MasterVolume();
    if (Slider* s = volume.get()) {
        s->value = stored;
        AudioListener::volume = s->value;
    } else {
        AudioListener::volume = stored;
    }
}

void SettingsController::VolumeSettings() {
    Slider* s = volume.get();
    if (!s) return;
    AudioListener::volume = s->value;
    PlayerPrefs::SetFloat(StoredSettings::kVolume, s->value);
}

void SettingsController::SoundSettings() {
    if (!soundOn) {
        soundOn = true;
        if (Image* icon = Sound.get()) icon->sprite = SoundOn;
        AudioListener::pause = false;
    } else {
        if (Image* icon = Sound.get()) icon->sprite = SoundOff;
        AudioListener::pause = true;
        soundOn = false;
    }
}

// Drop-down entries are not quality levels: entry 2 gives level 4, and levels 1 and 3 cannot be
// chosen here. On false both outputs keep the caller's values.
bool SettingsController::QualityStep(int entry, int& level, const char*& line) {
    static constexpr struct {
        int level;
        const char* line;
    } kSteps[] = {{0, "Low quality"}, {2, "M quality"}, {4, "High quality"}, {5, "Ultra quality"}};
    if (entry < 0 || entry >= static_cast<int>(std::size(kSteps))) return false;
    level = kSteps[entry].level;
    line = kSteps[entry].line;
    return true;
}

void SettingsController::QualitySettings_OnValueChanged() {
    const Dropdown* d = qualitySettings.get();
    int level = 0;
    const char* line = nullptr;
    // The null test comes first because the step lookup reads the drop-down.
    if (!d || !QualityStep(d->value, level, line)) return;
    Log::Info(line);
    QualitySettings::SetQualityLevel(level);
}

}  // namespace bc
