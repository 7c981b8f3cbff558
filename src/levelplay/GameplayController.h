#pragma once
// The one controller of a level: puts the chosen vehicle at the start of the
// chosen level, starts the countdown and shows the objective, runs the
// elapsed clock, and at the end scores stars and coins into the store. It
// also carries the in-level button handlers and hands screen changes to the
// screens handler. Everything it touches is already in the scene; it only
// switches things on and off and moves the vehicle.
#include <cstddef>
#include <vector>

#include "levelplay/LevelInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace bc {

class Timer;
class starFxController;
class SoundController;

class GameplayController : public Component {
public:
    // Cone total shown on the result panel, the same for every level.
    static constexpr int kConesShownOutOf = 24;

    Ref<GameObject> currentVehicle;
    Ref<GameObject> currentCheckPoint;  // empty until the first checkpoint
    std::vector<LevelInfo> levels;  // by "SelectedLevel"
    Ref<Timer> timer;
    int ConesTripped = 0;
    Ref<GameObject> MainCamera;  // carries the chase camera and the blur
    Ref<GameObject> LevelCompletePanel;
    bool startTimer = false;  // the elapsed clock runs
    float LevelCompleteTime = 0;  // elapsed clock, seconds
    int minutes = 0;
    int seconds = 0;
    Ref<GameObject> ObjectiveScreen;
    Ref<GameObject> GameplayUI;
    // Shown for a moment when Reset has no gate to go back to yet (it
    // carries a Deactive that puts it away).
    Ref<GameObject> ResetHint;
    static constexpr float kResetHintSeconds = 2.5f;
    Ref<Slider> TimeSlider;
    Ref<starFxController> stars;
    Ref<Text> LevelnoHeading;
    Ref<Text> LevelCompleteTimeText;
    Ref<Text> TimeAllowedText;
    Ref<Text> ConesTrippedText;
    Ref<Text> CoinsEarnedText;
    Ref<SoundController> sound;
    Ref<Component> loadData;  // optional; a VehicleLoaderLink
    Ref<AudioSource> bgMusic;
    std::vector<Ref<GameObject>> Vehicles;  // by "SelectedVehicleNum"
    // Runs once a run is complete and scored (its stars stored), before the
    // result screen: the run's own records (the ghost) are kept here.
    Event<> onLevelCompleted;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Ok_Objective();
    void PauseButtonPressed();
    void ResumeButtonPressed();
    void RestartButtonPressed();
    void NextButonPressed();
    void HomeButtonPressed();
    void ResetButtonPressed();
    void BrakesApplied(bool applied);
    void LevelComplete();
    void PercentageCalculator();
    void TimesUp();

    // The stored level, kept inside `levels`.
    std::size_t LevelIndex() const;
    // The current level's record, or null when the scene has no levels.
    LevelInfo* CurrentLevel();

private:
    void SetBlur(bool on);
    void ShowResetHint();
    void SplitElapsedTime();
    void ChooseVehicle();
    void StartLevel();
    // A vehicle below the world goes back to the last checkpoint's reset
    // pose (the start before the first), at rest.
    void PutBackFallenVehicle(GameObject& vehicle);

    bool completed_ = false;  // the award is made once per run
    int coinsEarned_ = 0;  // what the award added to the balance
    std::size_t played_ = 0;  // the level settled at the start
};

}  // namespace bc
