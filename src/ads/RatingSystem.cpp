/*
 * Decides when to ask for a rating and hands the request to the dialogue queue. Start counts the
 * launch and tests the launch and hour rules, while Report feeds named events to their own
 * counters. A rule that fires is restarted before its dialogue is requested. Counters, start times
 * and reminder flags live in PlayerPrefs, which is how the static start and stop methods change
 * the outcome of a later launch without needing an instance.
 */
#include "ads/RatingSystem.h"

#include <cstdint>
#include <string>

#include "ads/DialogueQueue.h"
#include "ads/RatingDialogueHandler.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/WallClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredCount.h"
#include "progress/StoredTime.h"

namespace bc {
namespace {

constexpr std::string_view kLastLaunchTime = "LastLaunchTime";
constexpr std::string_view kDayBasedStart = "DayBasedRatingTimeStart";
constexpr std::string_view kLaunchedCount = "LaunchedCount";
constexpr std::string_view kDayReminder = "DayBasedRatingRemindMeLatterStarted";
constexpr std::string_view kLaunchReminder = "LaunchCountRemindMeLatterStarted";
constexpr std::string_view kDisabled = "RatingSystemDisabled";

// Hours from the time stored under `key` to `now`; an empty or unreadable
// one counts as the earliest date.
float HoursSince(std::string_view key, std::int64_t now) {
    // This value stands when the read stores nothing, which makes the elapsed time huge and the
    // hour rule pass. The difference is taken in whole seconds and divided as a double, so
    // precision is lost only in the final float: 5400 seconds give 1.5.
    std::int64_t then = WallClock::kEarliest;
    StoredTime::Read(key, then);
    return static_cast<float>(static_cast<double>(now - then) / 3600.0);
}

std::string Hours(float h) { return std::to_string(h); }

}  // namespace

const char* RatingDialogueTypeName(RatingDialogueType type) {
    switch (type) {
        case RatingDialogueType::DayBased:
            return "DayBased";
        case RatingDialogueType::LaunchCountBased:
            return "LaunchCountBased";
        case RatingDialogueType::EventBaseds:
            return "EventBaseds";
        case RatingDialogueType::None:
            break;
    }
    return "None";
}

void RatingSystem::Awake() {
    if (Instance) {
        Log::Info("Destroying" + gameObject().name);
        // Start checks this flag, so a duplicate that still gets its Start call does not count a
        // second launch.
        duplicate_ = true;
        GameObject::Destroy(gameObject());
        return;
    }
    Log::Info("Assigning Gameobject");
    // Detached first, so that the object kept across scene loads does not hang under a parent
    // belonging to one scene.
    transform().SetParent(nullptr);
    Instance = this;
    if (Engine* engine = Engine::TryCurrent()) engine->DontDestroyOnLoad(gameObject());
}

void RatingSystem::Start() {
    if (!duplicate_) Launch();
}

// The order matters: the last launch time is read before the final line overwrites it, and the
// count goes up before the test, so the current launch is included. With a limit of 6 and a stored
// count of 5, this launch meets the rule. On a first launch both hour fields stay 0 and the hour
// rule's clock starts.
void RatingSystem::Launch() {
    const std::int64_t now = WallClock::Now();
    const std::string last = PlayerPrefs::GetString(kLastLaunchTime);
    Log::Info("Last Saved Time" + last);
    if (last.empty()) {
        Log::Info("Game Is Launching For The First Time");
        StoredTime::WriteNow(kDayBasedStart);
    } else {
        HoursSinceLastLaunch = HoursSince(kLastLaunchTime, now);
        HoursSinceDayBasedRatingStarted = HoursSince(kDayBasedStart, now);
    }
    Log::Info("Hours Since Last Launch" + Hours(HoursSinceLastLaunch));
    Log::Info("Hours Since HoursSinceDayBasedRatingStarted" + Hours(HoursSinceDayBasedRatingStarted));
    LaunchCount = StoredCount::Increment(kLaunchedCount);
    const RatingDialogueType t = TestLaunchConditions();
    if (t != RatingDialogueType::None) {
        Log::Info("Launch Conditions passed");
        ShowAs(t);
    }
    StoredTime::WriteNow(kLastLaunchTime);
}

// More than a test: each rule that was met is restarted here, so a second call can answer
// differently. A reminder flag swaps in that rule's longer limit. With OR, 6 launches, 5 hours and
// no reminders, both default limits (6 and 4) are met, both rules restart and the result is
// LaunchCountBased.
RatingDialogueType RatingSystem::TestLaunchConditions() {
    const bool launchReminder = PlayerPrefs::GetInt(kLaunchReminder) == 1;
    const bool dayReminder = PlayerPrefs::GetInt(kDayReminder) == 1;
    const bool launches = LaunchCount >= (launchReminder ? OnLaunchLaunchReminder : OnLaunchLaunchLimit);
    const bool hours =
        HoursSinceDayBasedRatingStarted >= static_cast<float>(dayReminder ? OnLaunchDayReminder : OnLaunchDayLimit);
    const bool pass = LaunchConditionType == ConditionType::AND ? (launches && hours) : (launches || hours);
    RatingDialogueType result = RatingDialogueType::None;
    if (pass) {
        if (hours) {
            ResetDayBasedRatingTimeStart();
            result = RatingDialogueType::DayBased;
        }
        // Comes second on purpose of the result: when both rules are met, the launch rule's type
        // replaces DayBased.
        if (launches) {
            ResetLaunchCount();
            result = RatingDialogueType::LaunchCountBased;
        }
    }
    Log::Info("");
    Log::Info(std::string("Testing Launch Conditions") + RatingDialogueTypeName(result));
    return result;
}

void RatingSystem::EventDidOccur(std::string_view eventName) {
    for (const RateEvent& ev : RatingEvents) {
        if (ev.RateEventName != eventName) continue;
        const int counter = StoredCount::Increment(eventName);
        Log::Info("Events Occured " + std::to_string(counter) + " Total Events To Occor " +
                  std::to_string(ev.RateEventLimit) + " Event Name is " + std::string(eventName));
        // With a limit of 3, counts 1 and 2 stop here; 3 goes on, sets the counter back to 0 and
        // asks.
        if (counter < ev.RateEventLimit) continue;
        ResetEventWithEventName(eventName);
        Log::Info("Showing Event Based Rating Dialogue");
        // The counter has already been reset, so with ratings disabled the event keeps counting in
        // rounds without a dialogue.
        if (PlayerPrefs::GetInt(kDisabled) != 1) {
            Log::Info("Showing Event Based Rating");
            ShowAs(RatingDialogueType::EventBaseds);
        }
        return;
    }
}

// Only queues the request; the dialogue is made when the queue runs the callback. The callback may
// outlive this object, so it holds a Ref and returns null if the system is gone. The type is set
// after instantiation, so code that runs while the dialogue is being made still sees None.
void RatingSystem::ShowAs(RatingDialogueType type) {
    const Ref<RatingSystem> self(this);
    DialogueQueue::Request(
        DialogueKind::Rating, gameObject(),
        [self, type]() -> GameObject* {
            RatingSystem* system = self.get();
            if (!system) return nullptr;
            system->ShowRatingUnconditionaly();
            GameObject* dialogue = system->RatingDialogueInstance.get();
            if (dialogue)
                if (auto* handler = dialogue->GetComponent<RatingDialogueHandler>()) handler->Type = type;
            return dialogue;
        },
        DialogueQueue::CloseWith("NotNowButtonPressed"));
}

void RatingSystem::ShowRatingUnconditionaly() {
    Log::Info("Showing Rating ");
    if (!RatingDialogueTemplate) {
        Log::Warning("The rating system has no dialogue to show");
        return;
    }
    // Over whatever scene is playing: this object lives in the persistent one.
    Engine* engine = Engine::TryCurrent();
    Scene& scene = engine ? engine->activeScene() : gameObject().scene();
    RatingDialogueInstance = &RatingDialogueTemplate.InstantiateInto(scene);
}

void RatingSystem::ResetEventWithEventName(std::string_view eventName) { PlayerPrefs::SetInt(eventName, 0); }

void RatingSystem::ResetDayBasedRatingTimeStart() { StoredTime::WriteNow(kDayBasedStart); }
void RatingSystem::ResetLaunchCount() { PlayerPrefs::SetInt(kLaunchedCount, 0); }

// Restarting the clock makes the reminder's hours run from now, not from the earlier start.
void RatingSystem::StartDayBasedRatingRemindMeLatter() {
    ResetDayBasedRatingTimeStart();
    PlayerPrefs::SetInt(kDayReminder, 1);
}
void RatingSystem::StopDayBasedRatingRemindMeLatter() { PlayerPrefs::SetInt(kDayReminder, 0); }
void RatingSystem::StopDayBasedRatingRemindMeLatterAndReset() {
    ResetDayBasedRatingTimeStart();
    PlayerPrefs::SetInt(kDayReminder, 0);
}

// The count starts from 0 again, so the default reminder limit of 12 means twelve further
// launches.
void RatingSystem::StartLaunchCountRemindMeLatter() {
    ResetLaunchCount();
    PlayerPrefs::SetInt(kLaunchReminder, 1);
}
// Leaves the count alone: the next launch compares what has built up with the first limit. The
// AndReset form starts from 0 instead.
void RatingSystem::StopLaunchCountRemindMeLatter() { PlayerPrefs::SetInt(kLaunchReminder, 0); }
void RatingSystem::StopLaunchCountRemindMeLatterAndReset() {
    ResetLaunchCount();
    PlayerPrefs::SetInt(kLaunchReminder, 0);
}

void RatingSystem::Report(std::string_view eventName) {
    if (RatingSystem* system = Instance.get()) system->EventDidOccur(eventName);
}

}  // namespace bc
