#pragma once
// The driving tutorial's keyboard side, and its one held gesture: the keys
// that drive, brake and steer complete their steps as the on-screen pedals
// and arrows do (the scene binds those presses directly), and holding the
// gas, by pedal or key, for `RaceHoldSeconds` while the race panel is up
// completes the race step. Once the tutorial has ended it removes the
// buttons' reporter and itself.
#include "levelplay/OnScreenDriveControls.h"
#include "levelplay/TutorialCompleteTests.h"
#include "levelplay/TutorialManager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class TutorialInputs : public Component {
public:
    Ref<TutorialManager> Manager;
    Ref<TutorialCompleteTests> Tests;
    Ref<OnScreenDriveControls> Controls;  // the gas pedal's held state
    Ref<GameObject> RaceHelp;  // the race step's panel
    float RaceHoldSeconds = 1.5f;  // scaled game time
    float heldSeconds = 0;  // the gas held so far with the race panel up

    void Update() override;
};

}  // namespace bc
