#pragma once
// The driving tutorial's keyboard and gamepad side, and its one held
// gesture: the keys that drive, brake and steer, and a gamepad's pedals
// (its triggers, or the stick pushed up and down) and stick pushed aside,
// complete their steps as the on-screen pedals and arrows do (the scene
// binds those presses directly); holding the gas, by pedal, key or a
// trigger pulled all the way, for `RaceHoldSeconds` while the race panel is
// up completes the race step. Once the tutorial has ended it removes the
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
    // How far a gamepad's control must go to count as a press, and as the
    // gas held down; and where its axes stood last frame, so a control held
    // counts once, as a key does.
    static constexpr float kPadPress = 0.5f, kPadFullGas = 0.9f;
    float padGasLast = 0, padSteerLast = 0;

    void Update() override;
};

}  // namespace bc
