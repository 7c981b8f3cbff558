#pragma once
// Holds the level's countdown and elapsed clock while the driving tutorial
// runs, so a first-time player reads each panel and tries each control
// without losing time or stars; both clocks go on from where they stood
// once the tutorial has ended.
#include "levelplay/GameplayController.h"
#include "levelplay/Timer.h"
#include "levelplay/TutorialManager.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bc {

class TutorialClockHold : public Component {
public:
    Ref<TutorialManager> Tutorial;  // the hold lasts as long as this does
    Ref<Timer> Countdown;
    Ref<GameplayController> Gameplay;

    void Start() override;
    void Update() override;
};

}  // namespace bc
