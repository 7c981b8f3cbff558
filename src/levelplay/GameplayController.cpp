/*
 * Runs one attempt at a level, from the objective screen to the win or fail screen. Start picks
 * the vehicle and then the course, and Ok_Objective uncovers the game. Update adds up the elapsed
 * time while FixedUpdate watches for a vehicle that fell off the course. LevelComplete freezes the
 * run, rates it and fills the result panel; TimesUp ends it without a rating. Pause, restart, next
 * and home do their local part here and pass the rest to GameplayScreensHandler. Scene references
 * are tested before use, so an unset one skips its step.
 */
#include "levelplay/GameplayController.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "levelplay/CheckPointsController.h"
#include "levelplay/DamageManager.h"
#include "levelplay/Deactive.h"
#include "levelplay/FollowCameraLink.h"
#include "levelplay/GameplayScreensHandler.h"
#include "levelplay/StoredIndex.h"
#include "levelplay/Timer.h"
#include "levelplay/VehicleLoaderLink.h"
#include "levelplay/starFxController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/BlurEffect.h"
#include "progress/Balance.h"
#include "progress/SoundController.h"
#include "vehicle/VehicleDriveLink.h"

namespace bc {
namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}
void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}
// The drive component may sit on a child of the vehicle, so the search goes down from the root; a
// null vehicle gives null.
VehicleDriveLink* DriveOf(GameObject* vehicle) {
    return vehicle ? vehicle->GetComponentInChildren<VehicleDriveLink>(true) : nullptr;
}
}  // namespace

// Reads the stored selection afresh on each call, so the result follows a later change of the key,
// while played_ stays at the level this run started.
std::size_t GameplayController::LevelIndex() const { return StoredIndex::Read("SelectedLevel", levels.size(), false); }

// Null when there are no levels, which callers must test. The pointer goes into levels itself, so
// it must not be kept across a change of that list.
LevelInfo* GameplayController::CurrentLevel() { return levels.empty() ? nullptr : &levels[LevelIndex()]; }

void GameplayController::Start() {
    // Each run starts undamaged, whether or not its read-out is up yet: the
    // objective screen hides it, and the score must not read the last run's.
    DamageManager::damageScore = 0;
    // Every course goes off first, so that StartLevel leaves just the selected one on.
    for (const LevelInfo& level : levels) SetActive(level.LevelObject, false);
    // The vehicle comes before the level: StartLevel moves currentVehicle to the start pose and
    // would have nothing to move otherwise.
    ChooseVehicle();
    StartLevel();
    // Blur on, objective up and play UI hidden form one state; Ok_Objective reverses all three.
    SetBlur(true);
    SetActive(ObjectiveScreen, true);
    SetActive(GameplayUI, false);
}

void GameplayController::ChooseVehicle() {
    if (Vehicles.empty()) {
        Log::Error("The gameplay scene has no vehicles");
        return;
    }
    const std::size_t n = StoredIndex::ReadChoice("SelectedVehicleNum", Vehicles.size(), true);
    SetActive(Vehicles[n], true);
    currentVehicle = Vehicles[n];
    // The cast gives null both for an unset reference and for a component that is no loader, and
    // loading is then skipped.
    if (auto* loader = dynamic_cast<VehicleLoaderLink*>(loadData.get())) loader->LoadAllData();
    GameObject* camera = MainCamera.get();
    VehicleDriveLink* drive = DriveOf(currentVehicle.get());
    if (camera && drive)
        if (auto* follow = camera->GetComponent<FollowCameraLink>())
            follow->SetFollowTarget(drive->CenterOfMassMarker());
}

void GameplayController::StartLevel() {
    if (levels.empty()) {
        Log::Error("The gameplay scene has no levels");
        return;
    }
    // Settled once here: the next-level and unlock steps read the key again
    // and must count from the level actually played.
    const std::size_t L = StoredIndex::Settle("SelectedLevel", levels.size());
    // Kept for the fall check, which needs the course being driven even if the stored selection
    // changes during the run.
    played_ = L;
    LevelInfo& level = levels[L];
    SetText(LevelnoHeading, "Level " + std::to_string(L + 1));
    SetActive(level.LevelObject, true);
    Timer* countdown = timer.get();
    if (countdown) countdown->StartTimer(level.LevelTime);
    // The count begins at the time already spent since the scene loaded, not at zero, and Update
    // adds to it from there.
    LevelCompleteTime = Time::timeSinceLevelLoad();
    startTimer = true;
    if (countdown) SetText(TimeAllowedText, "Time Allowed:     " + countdown->GetTImeValueFormated());
    if (Slider* bar = TimeSlider.get()) bar->maxValue = level.LevelTime;
    GameObject* vehicle = currentVehicle.get();
    GameObject* start = level.PlayerStartPosition.get();
    if (vehicle && start) {
        vehicle->transform().SetPosition(start->transform().position());
        vehicle->transform().SetRotation(start->transform().rotation());
    }
}

void GameplayController::Update() {
    // Delta time follows the time scale, so a slowed game adds little here and a frozen one
    // nothing.
    if (startTimer) LevelCompleteTime += Time::deltaTime();
}

void GameplayController::FixedUpdate() {
    GameObject* vehicle = currentVehicle.get();
    // This test also covers PutBackFallenVehicle, which indexes levels without checking it again.
    if (!vehicle || levels.empty()) return;
    if (vehicle->transform().position().y < levels[played_].FallOutHeight) PutBackFallenVehicle(*vehicle);
}

void GameplayController::PutBackFallenVehicle(GameObject& vehicle) {
    // The last checkpoint's pose is preferred. A checkpoint without a VehiclePos falls back to the
    // level's start, and with neither the vehicle is left alone.
    GameObject* pose = nullptr;
    if (GameObject* checkpoint = currentCheckPoint.get())
        if (auto* cp = checkpoint->GetComponent<CheckPointsController>()) pose = cp->VehiclePos.get();
    const bool atCheckpoint = pose != nullptr;
    if (!pose) pose = levels[played_].PlayerStartPosition.get();
    if (!pose) return;
    Log::Warning(std::string("The vehicle fell out of the world; putting it back at ") +
                 (atCheckpoint ? "the last checkpoint" : "the start"));
    vehicle.transform().SetPosition(pose->transform().position());
    vehicle.transform().SetRotation(pose->transform().rotation());
    if (auto* body = vehicle.GetComponent<Rigidbody>()) {
        // Without this the speed gained in the fall would carry on from the new place.
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
}

void GameplayController::SetBlur(bool on) {
    if (GameObject* camera = MainCamera.get())
        if (auto* blur = camera->GetComponent<BlurEffect>()) blur->SetEnabled(on);
}

void GameplayController::Ok_Objective() {
    if (SoundController* s = sound.get()) s->PlayButtonSound();
    SetBlur(false);
    SetActive(ObjectiveScreen, false);
    SetActive(GameplayUI, true);
}

void GameplayController::PauseButtonPressed() {
    if (AudioSource* music = bgMusic.get()) music->Stop();
    if (SoundController* s = sound.get()) s->ButtonSound();
    SetActive(GameplayUI, false);
    SetBlur(true);
    // The local changes above happen even without a screens handler, but nothing in this method
    // itself slows the game.
    if (GameplayScreensHandler* screens = GameplayScreensHandler::Instance.get()) screens->PauseButtonPressed();
}

void GameplayController::ResumeButtonPressed() {
    // Pause stopped the music, so it starts again from the beginning.
    if (AudioSource* music = bgMusic.get()) music->Play();
    if (SoundController* s = sound.get()) s->ButtonSound();
    SetActive(GameplayUI, true);
    SetBlur(false);
    if (GameplayScreensHandler* screens = GameplayScreensHandler::Instance.get()) screens->ResumeButtonPressed();
}

void GameplayController::RestartButtonPressed() {
    if (SoundController* s = sound.get()) s->ButtonSound();
    if (GameplayScreensHandler* screens = GameplayScreensHandler::Instance.get()) screens->RestartButtonPressed();
}

void GameplayController::NextButonPressed() {
    if (SoundController* s = sound.get()) s->ButtonSound();
    if (GameplayScreensHandler* screens = GameplayScreensHandler::Instance.get()) screens->NextLevelButtonPressed();
}

void GameplayController::HomeButtonPressed() {
    if (SoundController* s = sound.get()) s->ButtonSound();
    if (GameplayScreensHandler* screens = GameplayScreensHandler::Instance.get()) screens->HomeButtonPressed();
}

void GameplayController::ResetButtonPressed() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->Reset);
    GameObject* checkpoint = currentCheckPoint.get();
    GameObject* vehicle = currentVehicle.get();
    if (!vehicle) return;
    if (!checkpoint) {
        ShowResetHint();
        return;
    }
    auto* cp = checkpoint->GetComponent<CheckPointsController>();
    // A checkpoint without a pose leaves the vehicle where it is, and no hint is shown.
    GameObject* pose = cp ? cp->VehiclePos.get() : nullptr;
    // Only the position: heading and speed stay as they were.
    if (pose) vehicle->transform().SetPosition(pose->transform().position());
}

void GameplayController::ShowResetHint() {
    GameObject* hint = ResetHint.get();
    if (!hint) return;
    hint->SetActive(true);
    // Again from the start on every press: it stays up while it is pressed.
    if (auto* away = hint->GetComponent<Deactive>()) {
        // Drops the hide still pending from an earlier press, which would otherwise cut the new
        // showing short. The name passed to Invoke must match the one in Deactive's message table.
        away->CancelInvoke();
        away->Invoke("Deactivate", kResetHintSeconds);
    }
}

void GameplayController::BrakesApplied(bool applied) {
    VehicleDriveLink* drive = DriveOf(currentVehicle.get());
    if (!drive) return;
    for (std::size_t i = 0; i < 2; ++i)
        if (GameObject* light = drive->BrakeLight(i)) light->SetActive(applied);
}

void GameplayController::SplitElapsedTime() {
    // Whole minutes, then the whole seconds left over: 125.7 s gives 2 and 5, shown as 02:05.
    minutes = static_cast<int>(std::floor(LevelCompleteTime / 60.0f));
    seconds = static_cast<int>(std::floor(LevelCompleteTime - static_cast<float>(minutes) * 60.0f));
}

void GameplayController::LevelComplete() {
    // Several finish entries must not pay out twice.
    if (completed_) return;
    completed_ = true;
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->GameWin);
    SetBlur(true);
    SetActive(GameplayUI, false);
    // Stops the count before it is split and rated, so the time shown and the stars rest on the
    // same total.
    startTimer = false;
    if (Timer* countdown = timer.get()) countdown->StopTimer();
    // A kinematic body is no longer moved by forces, so the vehicle stays put behind the panel;
    // Autopilot also feeds zero input for such a body.
    if (GameObject* vehicle = currentVehicle.get())
        if (auto* body = vehicle->GetComponent<Rigidbody>()) body->SetKinematic(true);
    SetActive(LevelCompletePanel, true);
    // Both calls must precede the labels below, which print the minutes, seconds and coinsEarned_
    // they set.
    SplitElapsedTime();
    PercentageCalculator();

    char time[32];
    std::snprintf(time, sizeof time, "%02d:%02d", minutes, seconds);
    SetText(LevelCompleteTimeText, std::string("Time taken:     ") + time);
    SetText(ConesTrippedText,
            "Cones Tripped:     " + std::to_string(ConesTripped) + "/" + std::to_string(kConesShownOutOf));
    // What this run paid; the panel shows the balance beside it.
    SetText(CoinsEarnedText, "Coins Earned:     " + std::to_string(coinsEarned_));
    // Listeners run once the panel is filled and the stars and coins are stored, so they can read
    // the final results.
    onLevelCompleted.Invoke();
    GameplayScreensHandler::LevelDidCompleted();
}

void GameplayController::PercentageCalculator() {
    if (levels.empty()) return;
    const std::size_t L = LevelIndex();
    const int c = ConesTripped;
    const double T = levels[L].LevelTime;
    const double e = static_cast<float>(LevelCompleteTime * 60.0f);  // elapsed ticks, single precision
    int starCount = 1;
    int award = 100;
    // With a LevelTime of 9000, three stars need at most 4 cones and under 6000 ticks (100 s); two
    // need 5 to 12 cones and under 5000 ticks (about 83 s). Everything else, such as 3 cones in
    // 110 s, keeps one star and 100 coins. Both limits are strict, so exactly 6000 ticks misses
    // three stars.
    if (c <= 4 && e < T / 1.5) {
        starCount = 3;
        award = 300;
    } else if (c >= 5 && c <= 12 && e < T / 1.8) {
        starCount = 2;
        award = 150;
    }
    if (starFxController* display = stars.get()) display->ea = starCount;
    // Written every time: a worse replay lowers the stored stars.
    PlayerPrefs::SetInt("StarsOfLevel" + std::to_string(L), starCount);
    // Near the top of the balance less than the award reaches it.
    const int before = PlayerPrefs::GetInt(Balance::kCoins);
    // The difference is what was really added: if just 50 coins still fit, an award of 300 is
    // reported as 50.
    coinsEarned_ = Balance::Change(Balance::kCoins, award) - before;
}

// A lost run stores no stars and pays no coins here, and the vehicle's body is not made kinematic
// as it is on a win.
void GameplayController::TimesUp() {
    if (SoundController* s = sound.get()) SoundController::PlayIfSet(s->GameLose);
    SetActive(GameplayUI, false);
    SetBlur(true);
    SplitElapsedTime();
    GameplayScreensHandler::LevelDidFailed();
}

}  // namespace bc
