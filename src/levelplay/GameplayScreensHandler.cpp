#include "levelplay/GameplayScreensHandler.h"

#include "ads/AdInitializer.h"
#include "ads/DialogueQueue.h"
#include "menus/QORNApplication.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {
namespace {
bool Shown(const Ref<GameObject>& screen) {
    const GameObject* s = screen.get();
    return s && s->activeSelf();
}
void Hide(const Ref<GameObject>& screen) {
    if (GameObject* s = screen.get()) s->SetActive(false);
}
// A screen set in the scene wins; the search by name only fills an empty reference.
void FindIfUnset(Ref<GameObject>& screen, Scene& scene, const char* name) {
    if (!screen) screen = scene.Find(name);
}
}  // namespace

void GameplayScreensHandler::Start() {
    Instance = this;
    Scene& scene = gameObject().scene();
    FindIfUnset(PauseScreen, scene, "PauseScreen");
    FindIfUnset(GCScreen, scene, "GameCompleteScreen");
    FindIfUnset(GFScreen, scene, "GameFailScreen");
    Hide(GCScreen);
    Hide(PauseScreen);
    Hide(GFScreen);
    DialogueQueue::ReportLevel(LevelState::Playing);
}

void GameplayScreensHandler::PauseButtonPressed() {
    Time::SetTimeScale(kSlowTimeScale);
    GameObject* pause = PauseScreen.get();
    // A repeated pause keeps the slow speed but leaves here, so the advertisement is not requested
    // again.
    if (!pause || pause->activeSelf()) return;
    pause->SetActive(true);
    AdInitializer::ShowGamePausedAdd();
}

void GameplayScreensHandler::ResumeButtonPressed() {
    Time::SetTimeScale(1.0f);
    if (Shown(PauseScreen)) Hide(PauseScreen);
}

void GameplayScreensHandler::RestartButtonPressed() {
    Time::SetTimeScale(1.0f);
    DialogueQueue::ReportLevel(LevelState::Abandoned);  // from the pause screen
    QORNApplication::LoadLevel("Gameplay");
}

void GameplayScreensHandler::NextLevelButtonPressed() {
    const int L = PlayerPrefs::GetInt("SelectedLevel");
    const int N = PlayerPrefs::GetInt("TotalLevels");
    // On the last level "next" plays it again.
    if (L < N - 1) PlayerPrefs::SetInt("SelectedLevel", L + 1);
    RestartButtonPressed();
}

void GameplayScreensHandler::HomeButtonPressed() {
    Time::SetTimeScale(1.0f);
    DialogueQueue::ReportLevel(LevelState::Abandoned);  // from the pause screen
    QORNApplication::LoadLevel("MainMenu");
    AdInitializer::ShowBackToMainMenuScreenAdd();
}

void GameplayScreensHandler::LevelDidCompleted() {
    Time::SetTimeScale(1.0f);
    // Stored at once, with the stars: a player who quits on the card-gift
    // screen keeps the next level.
    UnlockNextLevel();
    DialogueQueue::ReportLevel(LevelState::Completed);
    GameplayScreensHandler* self = Instance.get();
    if (self && self->GiveCardOnLevelComplete) {
        if (self->RandomCardScreen) {
            // Its turn comes once the result card has shown its stars; the
            // complete screen follows once the gift is taken.
            const Ref<GameObject> card = self->RandomCardScreen;
            DialogueQueue::Request(
                DialogueKind::CardGift, self->gameObject(),
                [card]() -> GameObject* {
                    if (GameObject* screen = card.get()) screen->SetActive(true);
                    return card.get();
                },
                nullptr);
            return;
        }
        Log::Warning("No card-gift screen is set; showing the complete screen at once");
    }
    ShowLevelCompleteScreen();
}

void GameplayScreensHandler::GiftDidGivenNonStatic() {
    Log::Info("Gift Did Given Non Static");
    Hide(RandomCardScreen);
    ShowLevelCompleteScreen();
}

void GameplayScreensHandler::ShowLevelCompleteScreen() {
    GameplayScreensHandler* self = Instance.get();
    GameObject* screen = self ? self->GCScreen.get() : nullptr;
    if (!screen) {
        Log::Error("The gameplay scene has no complete screen");
        return;
    }
    if (screen->activeSelf()) return;
    // A finish reached just after the time ran out completes the level all
    // the same; the fail screen must not stay up underneath.
    Hide(self->GFScreen);
    screen->SetActive(true);
    AdInitializer::ShowGameCompleteScreenAdd();
}

void GameplayScreensHandler::UnlockNextLevel() {
    const int U = PlayerPrefs::GetInt("UnlockedLevelsCount");
    const int L = PlayerPrefs::GetInt("SelectedLevel");
    const int N = PlayerPrefs::GetInt("TotalLevels");
    // Only finishing the highest playable level opens the next one, so a
    // second report of the same finish opens nothing more.
    if (L + 1 == U && L + 1 < N) PlayerPrefs::SetInt("UnlockedLevelsCount", U + 1);
}

void GameplayScreensHandler::LevelDidFailed() {
    GameplayScreensHandler* self = Instance.get();
    GameObject* screen = self ? self->GFScreen.get() : nullptr;
    if (!screen) {
        Log::Error("The gameplay scene has no fail screen");
        return;
    }
    if (screen->activeSelf()) return;
    screen->SetActive(true);
    Time::SetTimeScale(kSlowTimeScale);
    DialogueQueue::ReportLevel(LevelState::Failed);
    AdInitializer::ShowGameFaillScreenAdd();
}

}  // namespace bc
