#pragma once
// The game's sounds, synthesised on first use and shared afterwards. Every
// clip peaks at kClipPeak (-3 dBFS); how loud each plays in the mix is its
// source's volume (the game's table of levels: docs/sound.md).
#include <memory>

#include "platform/audio/AudioClip.h"

namespace bc::AudioClips {

inline constexpr float kClipPeak = 0.707946f;  // -3 dBFS

std::shared_ptr<AudioClip> EngineLoop();  // seamless idle engine hum; pitch it with revs
std::shared_ptr<AudioClip> ButtonClick();
std::shared_ptr<AudioClip> Play();  // start of a run
std::shared_ptr<AudioClip> Win();
std::shared_ptr<AudioClip> Lose();
std::shared_ptr<AudioClip> Reset();
std::shared_ptr<AudioClip> ConeHit();
std::shared_ptr<AudioClip> Shatter();
std::shared_ptr<AudioClip> Thunder();
std::shared_ptr<AudioClip> Music();  // stereo loop for the menus

// Stereo loops of the world around a level (AmbienceClips.cpp).
std::shared_ptr<AudioClip> Rain();  // a downpour: hiss, patter and drops
std::shared_ptr<AudioClip> Wind();  // gusts that swell and fall away
// The bed of one of the four environments: 0 forest (leaves and birds),
// 1 snow (a cold, hollow wind), 2 dirt (grass and crickets), 3 canyon
// (a dry wind in the rocks with a far-off hawk); others give the forest's.
std::shared_ptr<AudioClip> EnvironmentBed(int environment);

}  // namespace bc::AudioClips
