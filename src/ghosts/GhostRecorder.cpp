/*
 * Samples the player's vehicle against the level's clock and hands the finished run to
 * GhostLibrary. Start finds the vehicle and its wheels, reserves the buffers, subscribes to the
 * checkpoints and the finish, and sets recording_ last, so a Start that gives up leaves the other
 * methods idle. LateUpdate decides when a sample is due and Sample stores it. Completed closes the
 * run, and drops it if the clock was held, the room ran out or the score is out of range.
 */
#include "ghosts/GhostRecorder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ghosts/GhostLibrary.h"
#include "ghosts/GhostModel.h"
#include "ghosts/CheckpointListener.h"
#include "levelplay/GameplayController.h"
#include "levelplay/Timer.h"
#include "platform/core/ExecutionOrder.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {
namespace {
// The vehicle is chosen and equipped in the gameplay controller's start.
const bool g_startsAfterTheLevel = [] {
    ExecutionOrder::Set<GhostRecorder>(100);
    return true;
}();
}  // namespace

void GhostRecorder::Start() {
    GameplayController* gp = gameplay.get();
    LevelInfo* level = gp ? gp->CurrentLevel() : nullptr;
    GameObject* vehicle = gp ? gp->currentVehicle.get() : nullptr;
    if (!level || !vehicle) return;
    std::array<const GameObject*, GhostRun::kMostWheels> holders;
    run_.wheelCount = WheelHoldersOf(*vehicle, holders);
    if (run_.wheelCount == 0) return;
    const auto it = std::find_if(gp->Vehicles.begin(), gp->Vehicles.end(),
                                 [vehicle](const Ref<GameObject>& v) { return v.get() == vehicle; });
    run_.vehicle = static_cast<int>(it - gp->Vehicles.begin());
    run_.level = static_cast<int>(gp->LevelIndex());
    vehicle_ = vehicle;
    for (std::size_t i = 0; i < run_.wheelCount; ++i) wheels_[i] = const_cast<GameObject*>(holders[i]);

    // The run fails when the level's time is up, so it never needs more.
    const float allowed = std::max(0.0f, level->LevelTime / Timer::kTicksPerSecond);
    // With 60 seconds allowed this is 60 / 0.05 = 1200 samples plus 16 spare, 1216 in all.
    capacity_ = std::min(GhostRun::kMostSamples,
                         static_cast<std::size_t>(std::ceil(allowed / GhostRun::kSampleInterval)) + 16);
    run_.sampleTimes.reserve(capacity_);
    run_.chassis.reserve(capacity_);
    run_.wheels.reserve(capacity_ * run_.wheelCount);
    run_.checkpointTimes.reserve(GhostRun::kMostCheckpoints);

    CallOnEveryCheckpoint(*level, *this, &GhostRecorder::Passed);
    const Ref<GhostRecorder> self(this);
    // The listener holds a Ref and checks it when called, so a completion after the recorder is
    // gone does nothing.
    gp->onLevelCompleted.AddListener([self] {
        if (GhostRecorder* r = self.get()) r->Completed();
    });
    recording_ = true;
}

void GhostRecorder::LateUpdate() {
    const GameplayController* gp = gameplay.get();
    if (!recording_ || !gp) return;
    // A run whose clock stood still a while (the first level's tutorial
    // holds it) is not a timed run, so it cannot be anyone's best.
    if (!gp->startTimer) {
        // Stays set for the rest of the run, even if the clock starts again.
        untimed_ = true;
        return;
    }
    const float clock = gp->LevelCompleteTime;
    if (clock < nextSample_) return;
    Sample(clock);
    // Steps from the time the sample was due, not from the clock, so lateness does not add up: one
    // due at 0.05 but taken at 0.06 still puts the next at 0.10. If the clock already stands at
    // 0.30, the next is 0.35 instead.
    nextSample_ += GhostRun::kSampleInterval;
    if (nextSample_ <= clock) nextSample_ = clock + GhostRun::kSampleInterval;  // after a long frame
}

void GhostRecorder::Sample(float clock) {
    GameObject* vehicle = vehicle_.get();
    if (!vehicle) return;
    if (run_.sampleCount() >= capacity_) {
        overflowed_ = true;
        return;
    }
    const Transform& body = vehicle->transform();
    const GhostPose chassis{body.position(), body.rotation()};
    const Quaternion toChassis = chassis.rotation.Inverse();
    run_.sampleTimes.push_back(clock);
    run_.chassis.push_back(chassis);
    for (std::size_t i = 0; i < run_.wheelCount; ++i) {
        // A missing wheel still gets an entry, since GhostRacer::Place finds a wheel's pose by
        // sample * wheelCount + index and a gap would shift all later ones.
        GhostPose local{Vector3::zero(), Quaternion::identity()};
        if (const GameObject* wheel = wheels_[i].get()) {
            const Transform& w = wheel->transform();
            local = {toChassis * (w.position() - chassis.position), toChassis * w.rotation()};
        }
        run_.wheels.push_back(local);
    }
}

void GhostRecorder::Passed() {
    const GameplayController* gp = gameplay.get();
    if (recording_ && gp && run_.checkpointTimes.size() < GhostRun::kMostCheckpoints)
        run_.checkpointTimes.push_back(gp->LevelCompleteTime);
}

void GhostRecorder::Completed() {
    const GameplayController* gp = gameplay.get();
    if (!recording_ || !gp) return;
    // Cleared first, so a second completion event cannot offer the run again.
    recording_ = false;
    const float clock = gp->LevelCompleteTime;
    // Adds the finish unless the last sample already falls on it; without this the ghost could
    // stop short of the line.
    if (run_.sampleTimes.empty() || run_.sampleTimes.back() < clock) Sample(clock);
    run_.time = clock;
    // The stars come from the stored key, so it has to be written before this listener is called.
    run_.stars = PlayerPrefs::GetInt("StarsOfLevel" + std::to_string(run_.level));
    if (untimed_) {
        Log::Info("This run's clock was held, so it is not kept as a ghost");
        return;
    }
    if (overflowed_ || run_.time <= 0 || run_.stars < 1 || run_.stars > 3) return;
    GhostLibrary::Offer(run_);
}

}  // namespace bc
