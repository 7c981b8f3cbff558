#pragma once
// The game's mix: the volume each kind of sound plays at, and the sources
// the scenes share (their music, a control's click). Every clip peaks
// at -3 dBFS (AudioClips::kClipPeak), so these alone set how loud each kind
// is heard; docs/sound.md gives the levels they come to, as recorded.
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "progress/SoundController.h"
#include "progress/WeatherSounds.h"

namespace bc::scenes {
namespace SoundLevels {

inline constexpr float kMusic = 0.55f;
inline constexpr float kEngineFlatOut = 0.45f;  // idle is a quarter of it
inline constexpr float kBed = 0.2f;  // the environment's ambience
inline constexpr float kRain = 0.2f;  // a full downpour
inline constexpr float kWind = 0.3f;  // a full gale, or the rush flat out
inline constexpr float kThunder = 0.5f;
inline constexpr float kClick = 0.7f;  // and the play and reset sounds
inline constexpr float kResult = 0.5f;  // the win and lose tunes
inline constexpr float kConeHit = 0.6f;
inline constexpr float kShatter = 0.5f;

}  // namespace SoundLevels

// The menus' and levels' music, looping on the "Music" group, from the start.
AudioSource& AddMusic(GameObject& o);
// A click for the control on `control` (button, slider, toggle, drop-down),
// on the "UI" group.
void AddClickSound(GameObject& control);
// The button and play sounds of a scene's SoundController, at the mix's level.
void SetInterfaceSounds(SoundController& sound);
// Rain and wind loops below `o` that follow the weather of the scene.
WeatherSounds& AddWeatherSounds(GameObject& o);
// A silent loop of `clip` on a child of `parent` (its owner sets the level).
AudioSource& AddLoop(GameObject& parent, const char* name, std::shared_ptr<AudioClip> clip);
// The click every button press makes, kept across scenes (made once).
void EnsureClickSound();

}  // namespace bc::scenes
