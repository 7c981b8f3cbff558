#pragma once
// The sound of the world around a level: the environment's bed, the
// weather's rain and wind (with the rush of the vehicle's speed in the
// wind), and the vehicle's engine. The world goes quiet while play stands
// still: a screen that slows the game (pause, fail, an exit or rating
// dialogue), the level's result (the complete or card-gift screen) and a
// full-screen ad, which also silences the level's music.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progress/WeatherSounds.h"

namespace bc {

class GameplayController;

class LevelSounds : public Component {
public:
    Ref<GameplayController> gameplay;  // the vehicle driven, the level's music
    Ref<AudioSource> bed;  // the environment's loop, at bedVolume
    Ref<WeatherSounds> weather;
    float bedVolume = 1;

    // Speed at which the rush of the air past the vehicle starts, and at
    // which it is as loud as a full gale (units per second).
    static constexpr float kRushFrom = 6, kRushFull = 30;

    void Start() override;
    void LateUpdate() override;

    // Whether the world is heard: the game runs at full speed, nothing
    // covers it and no result is up.
    static bool PlayGoesOn(float timeScale, bool covered, bool resultShown);
    // The rush of the air at `speed`, 0..1.
    static float Rush(float speed);

private:
    bool ResultShown() const;
};

}  // namespace bc
