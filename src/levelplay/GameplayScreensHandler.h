#pragma once
// The screens that interrupt or end a level (pause, complete, fail, the
// optional card gift) and the global time scale during play: 1 % speed
// while the pause or fail screen is up, normal speed otherwise. It unlocks
// the next level, picks the next level, and reports each moment to the
// advertising layer.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace bc {

class GameplayScreensHandler : public Component {
public:
    static constexpr float kSlowTimeScale = 0.01f;

    Ref<GameObject> PauseScreen;  // else the object named "PauseScreen"
    Ref<GameObject> GCScreen;  // else "GameCompleteScreen"
    Ref<GameObject> GFScreen;  // else "GameFailScreen"
    Ref<GameObject> RandomCardScreen;
    bool GiveCardOnLevelComplete = false;

    // The live handler of the gameplay scene.
    static inline Ref<GameplayScreensHandler> Instance;

    BC_MESSAGES(GameplayScreensHandler, {"GiftDidGivenNonStatic", &GameplayScreensHandler::GiftDidGivenNonStatic},
                {"LevelDidCompletedNonStatic", &GameplayScreensHandler::LevelDidCompletedNonStatic},
                {"LevelDidFailedNonStatic", &GameplayScreensHandler::LevelDidFailedNonStatic})

    void Start() override;

    void PauseButtonPressed();
    void ResumeButtonPressed();
    void RestartButtonPressed();
    void NextLevelButtonPressed();
    void HomeButtonPressed();

    static void LevelDidCompleted();
    void LevelDidCompletedNonStatic() { LevelDidCompleted(); }
    static void ShowLevelCompleteScreen();
    void GiftDidGivenNonStatic();
    static void LevelDidFailed();
    void LevelDidFailedNonStatic() { LevelDidFailed(); }

private:
    static void UnlockNextLevel();
};

}  // namespace bc
