#pragma once
// The main menu's settings screen: the master volume (stored under
// "Volume"), a sound on/off button that pauses all audio (not stored) and a
// four-step quality choice (not stored).
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace bc {

class SettingsController : public Component {
public:
    Ref<Slider> volume;  // 0 to 1
    Ref<Image> Sound;  // the sound button's icon
    std::shared_ptr<Texture> SoundOn, SoundOff;
    bool soundOn = true;
    Ref<Dropdown> qualitySettings;  // four steps
    std::vector<Ref<GameObject>> InAnims;

    BC_MESSAGES(SettingsController, {"VolumeSettings", &SettingsController::VolumeSettings},
                {"SoundSettings", &SettingsController::SoundSettings},
                {"QualitySettings_OnValueChanged", &SettingsController::QualitySettings_OnValueChanged},
                {"PlayInAnimations", &SettingsController::PlayInAnimations})

    void OnEnable() override;
    void Start() override;

    void VolumeSettings();
    void SoundSettings();
    void QualitySettings_OnValueChanged();
    void PlayInAnimations();

    // The quality level and diagnostic line of drop-down entry `entry`;
    // false for entries past the four steps.
    static bool QualityStep(int entry, int& level, const char*& line);
};

}  // namespace bc
