#pragma once
// The process-wide mixer's exposed parameters, in decibels: "MasterVolume",
// "MusicVolume" (group "Music") and "EffectsVolume" (group "Effects", and
// sources with no group). The effects have three groups of their own below
// them, so the game's mix can set (and a test can single out) a kind of
// sound: "Engine" ("EngineVolume"), "Ambience" ("AmbienceVolume") and "UI"
// ("UiVolume"); the player's effects level applies to all three. Gain =
// 10^(dB/20); -80 dB or below is silence and 0 dB is unity (values are
// clamped to [-80, 20]).
#include <array>
#include <string_view>

namespace bc::AudioMixer {

inline constexpr float kSilentDb = -80;

// False (and logged) for unknown names.
bool SetFloat(std::string_view name, float decibels);
bool GetFloat(std::string_view name, float& decibels);
void ClearFloat(std::string_view name);  // back to 0 dB
// Every exposed parameter's name, in a fixed order.
const std::array<std::string_view, 6>& ParameterNames();
// Linear gain for a group name ("Music", "Effects", "Engine", "Ambience",
// "UI"; others count as Effects), including the master.
float GroupGain(std::string_view group);

float DecibelsToGain(float decibels);
float GainToDecibels(float gain);

}  // namespace bc::AudioMixer
