#pragma once
// The player's stored settings as the game applies them: master volume,
// music and effects levels (mixer decibels) and the graphics quality. Stored
// values outside what the game can use are clamped, with a log line; the
// store itself is left as it is.
#include <string_view>

namespace bc::StoredSettings {

inline constexpr const char* kVolume = "Volume";
inline constexpr const char* kMusic = "BackgroundMusicVolume";
inline constexpr const char* kEffects = "EffectsVolume";
inline constexpr const char* kQuality = "QualityLevel";

// The range the music and effects levels are set in, decibels: silence to unity.
inline constexpr float kLevelMin = -80, kLevelMax = 0;

float MasterVolume();  // "Volume" within 0..1; 1 while absent
// "BackgroundMusicVolume" or "EffectsVolume" within [min, max].
float Level(std::string_view key, float min = kLevelMin, float max = kLevelMax);
int Quality(int levels);  // "QualityLevel" within 0..levels − 1

// Puts every stored setting into effect: the listener's volume, the mixer's
// "MusicVolume" and "EffectsVolume", the renderer's quality level. Run when
// the game starts, so the settings hold before the settings screen opens.
void ApplyAll();

}  // namespace bc::StoredSettings
