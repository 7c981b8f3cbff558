/*
 * Replays a stored run against the level's clock and shows the time gained or lost at checkpoints.
 * Start picks the run, builds its model and hooks up Passed; it has to run after the gameplay
 * controller's own start, because it reads the current vehicle. LateUpdate hands the clock to
 * Place, which finds the samples around it and blends their poses. Passed compares the clock with
 * a recorded checkpoint time and puts up the split, which LateUpdate takes down again.
 */
#include "ghosts/GhostRacer.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ghosts/GhostLibrary.h"
#include "ghosts/GhostSetting.h"
#include "ghosts/CheckpointListener.h"
#include "levelplay/GameplayController.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bc {
namespace {
// The player's vehicle is chosen and equipped in the gameplay controller's start.
const bool g_startsAfterTheLevel = [] {
    ExecutionOrder::Set<GhostRacer>(100);
    return true;
}();

int IndexOf(const GameplayController& gp, const GameObject* vehicle) {
    for (std::size_t i = 0; i < gp.Vehicles.size(); ++i)
        if (gp.Vehicles[i].get() == vehicle) return static_cast<int>(i);
    return -1;
}

// The player's own ghost, else the best of the other vehicles' on this course.
std::optional<GhostRun> ChooseGhost(int level, int vehicle, std::size_t vehicles) {
    std::optional<GhostRun> best = GhostLibrary::Load(level, vehicle);
    // Returned at once, even if another vehicle has a better run on this course.
    if (best) return best;
    for (std::size_t v = 0; v < vehicles; ++v) {
        if (static_cast<int>(v) == vehicle) continue;
        std::optional<GhostRun> other = GhostLibrary::Load(level, static_cast<int>(v));
        if (other && (!best || other->IsBetterThan(*best))) best = std::move(other);
    }
    return best;
}
}  // namespace

void GhostRacer::Start() {
    ShowSplit(false);
    GameplayController* gp = gameplay.get();
    if (!gp || !GhostSetting::Shown() || !gp->CurrentLevel()) return;
    const int level = static_cast<int>(gp->LevelIndex());
    run_ = ChooseGhost(level, IndexOf(*gp, gp->currentVehicle.get()), gp->Vehicles.size());
    if (!run_) return;
    const GameObject* source = gp->Vehicles[static_cast<std::size_t>(run_->vehicle)].get();
    std::array<const GameObject*, GhostRun::kMostWheels> holders;
    const std::size_t wheels = source ? WheelHoldersOf(*source, holders) : 0;
    // Place steps through the run's wheel poses by the run's wheel count but loops to the model's,
    // so the two have to agree.
    if (wheels != run_->wheelCount) {
        Log::Warning("The ghost of level " + std::to_string(level + 1) + " has " + std::to_string(run_->wheelCount) +
                     " wheels and its vehicle " + std::to_string(wheels) + ": it is not shown");
        run_.reset();
        return;
    }
    model_ = GhostModel::Build(gameObject(), *source, holders, wheels);
    if (!shown()) return;

    CallOnEveryCheckpoint(*gp->CurrentLevel(), *this, &GhostRacer::Passed);
    Place(gp->LevelCompleteTime);
}

void GhostRacer::LateUpdate() {
    if (splitShown_ && Time::time() >= splitUntil_) ShowSplit(false);
    const GameplayController* gp = gameplay.get();
    if (shown() && gp) Place(gp->LevelCompleteTime);
}

// shown() stays true while the model is hidden, so the ghost keeps moving and splits still appear.
void GhostRacer::SetModelVisible(bool visible) {
    if (GameObject* root = model_.root.get()) root->SetActive(visible);
}

Vector3 GhostRacer::position() const {
    const GameObject* root = model_.root.get();
    return root ? root->transform().position() : Vector3::zero();
}

void GhostRacer::Place(float clock) {
    GameObject* root = model_.root.get();
    if (!root || !run_) return;
    const GhostRun& r = *run_;
    const std::size_t n = r.sampleCount();
    // The cursor moves forward with the clock, and starts again from the first sample when the
    // clock has gone back behind it.
    if (cursor_ >= n || r.sampleTimes[cursor_] > clock) cursor_ = 0;
    while (cursor_ + 1 < n && r.sampleTimes[cursor_ + 1] <= clock) ++cursor_;
    const std::size_t next = cursor_ + 1 < n ? cursor_ + 1 : cursor_;
    const float span = r.sampleTimes[next] - r.sampleTimes[cursor_];
    // With samples at 1.00 and 1.05 and the clock at 1.02, a is 0.02 / 0.05 = 0.4. On the last
    // sample `next` equals the cursor, so span is 0, nothing is divided and the ghost rests on its
    // final pose.
    const float a = span > 0 ? std::fmin(1.0f, std::fmax(0.0f, (clock - r.sampleTimes[cursor_]) / span)) : 0.0f;

    const GhostPose& c0 = r.chassis[cursor_];
    const GhostPose& c1 = r.chassis[next];
    const Vector3 at = Vector3::LerpUnclamped(c0.position, c1.position, a);
    const Quaternion turn = Quaternion::Slerp(c0.rotation, c1.rotation, a);
    root->transform().SetPositionAndRotation(at, turn);
    for (std::size_t i = 0; i < model_.wheelCount; ++i) {
        GameObject* wheel = model_.wheels[i].get();
        if (!wheel) continue;
        const GhostPose& w0 = r.wheels[cursor_ * r.wheelCount + i];
        const GhostPose& w1 = r.wheels[next * r.wheelCount + i];
        // Wheel poses are stored in the chassis's frame, so the blended chassis pose is applied on
        // top. The root has to be placed first, as moving it afterwards would carry the wheels
        // along.
        wheel->transform().SetPositionAndRotation(at + turn * Vector3::LerpUnclamped(w0.position, w1.position, a),
                                                  turn * Quaternion::Slerp(w0.rotation, w1.rotation, a));
    }
}

void GhostRacer::Passed() {
    const GameplayController* gp = gameplay.get();
    if (!gp || !run_) return;
    // Counts up even when the stored run has no time for this checkpoint. The first one passed is
    // matched with the first one recorded and so on, whichever checkpoints they were.
    const std::size_t k = passed_++;
    if (k >= run_->checkpointTimes.size()) return;
    const float split = gp->LevelCompleteTime - run_->checkpointTimes[k];
    lastSplit_ = split;
    if (Text* label = splitText.get()) {
        char shown[16];
        FormatSplit(split, shown);
        label->text = shown;
        label->color = split < 0 ? Color{0.35f, 0.95f, 0.4f, 1} : Color{1, 0.35f, 0.3f, 1};
    }
    splitUntil_ = Time::time() + kSplitSeconds;
    ShowSplit(true);
}

void GhostRacer::FormatSplit(float seconds, char (&out)[16]) {
    // A tenth either way is what the HUD shows; a dead heat reads "+0.0 s".
    const float tenths = std::round(std::fabs(seconds) * 10) / 10;
    std::snprintf(out, sizeof out, "%s%.1f s", seconds < 0 && tenths > 0 ? "\xE2\x88\x92" : "+", tenths);
}

void GhostRacer::ShowSplit(bool on) {
    splitShown_ = on;
    if (GameObject* panel = splitPanel.get()) panel->SetActive(on);
}

}  // namespace bc
