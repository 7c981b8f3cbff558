#pragma once
// The game's sounds, synthesised on first use and shared afterwards.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace bc::AudioClips {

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

}  // namespace bc::AudioClips
