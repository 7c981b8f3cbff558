#pragma once
// The sound of the world around a level: the environment's bed, rain as
// heavy as the rain that falls, and wind with the snow and dust in the air
// and with the rush of the vehicle's speed. The world (these and the
// vehicle's engine) goes quiet while play stands still: a screen that slows
// the game (pause, fail, an exit or rating dialogue), the level's result
// (the complete or card-gift screen) and a full-screen ad, which also
// silences the level's music.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class GameplayController;

class LevelSounds : public Component {
public:
    Ref<GameplayController> gameplay;  // the vehicle driven, the level's music
    Ref<AudioSource> bed;  // the environment's loop, always on
    Ref<AudioSource> rain;  // at rainVolume in a full downpour
    Ref<AudioSource> wind;  // at windVolume in a full gale or flat out
    float bedVolume = 1;
    float rainVolume = 1;
    float windVolume = 1;

    // Speed at which the rush of the air past the vehicle starts, and at
    // which it is as loud as a full gale (units per second).
    static constexpr float kRushFrom = 6, kRushFull = 30;

    void Start() override;
    void LateUpdate() override;

    // Whether the world is heard: the game runs at full speed, nothing
    // covers it and no result is up.
    static bool PlayGoesOn(float timeScale, bool covered, bool resultShown);
    // The air now, 0..1 each: the heaviest rain that is on, and the
    // strongest of the snow and dust that are on and the speed's rush.
    struct Air {
        float rain = 0, wind = 0;
    };
    static Air AirNow(float speed);

private:
    bool ResultShown() const;
};

}  // namespace bc
