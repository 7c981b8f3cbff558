#pragma once
// A stored mixer level with an optional slider: at start the stored level
// goes onto the slider and into the mixer; a slider change stores it and
// applies it. The stored number is the mixer parameter's, in decibels, so
// 0 (absent, and the reset value) is full level. The mixer is the game's one
// process-wide mixer. BackgroundMusicVolume and EffectsVolume differ only in
// key and parameter.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

namespace bc {

class MixerLevelSetting : public Component {
public:
    Ref<Slider> Slide;  // optional; its range bounds the level

    void Start() override;
    void SetValue();
    void ResetToDefault();

    virtual const char* key() const = 0;
    virtual const char* parameter() const = 0;

private:
    float Stored() const;
};

class BackgroundMusicVolume : public MixerLevelSetting {
public:
    BC_MESSAGES(BackgroundMusicVolume, {"SetValue", &BackgroundMusicVolume::SetValue},
                {"ResetToDefault", &BackgroundMusicVolume::ResetToDefault})
    const char* key() const override { return "BackgroundMusicVolume"; }
    const char* parameter() const override { return "MusicVolume"; }
};

class EffectsVolume : public MixerLevelSetting {
public:
    BC_MESSAGES(EffectsVolume, {"SetValue", &EffectsVolume::SetValue},
                {"ResetToDefault", &EffectsVolume::ResetToDefault})
    const char* key() const override { return "EffectsVolume"; }
    const char* parameter() const override { return "EffectsVolume"; }
};

}  // namespace bc
