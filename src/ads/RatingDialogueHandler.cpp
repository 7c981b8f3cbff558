/*
 * Slows the game while the rating dialogue is up and turns its buttons into changes of the stored
 * rating rules. Each button first settles the reminders for the Type that raised the dialogue,
 * then ends in DoneRating, which restores the speed and destroys the object. The done_ flag lets
 * the first ending win.
 */
#include "ads/RatingDialogueHandler.h"

#include "ads/AdInitializer.h"
#include "ads/RatingSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void RatingDialogueHandler::Awake() { Time::SetTimeScale(kShownTimeScale); }

void RatingDialogueHandler::OnDestroy() {
    // DoneRating has already restored the speed; setting it again here could undo a time scale
    // chosen since.
    if (done_) return;
    Log::Info("Script was destroyed");
    Time::SetTimeScale(1.0f);
}

void RatingDialogueHandler::DoneRating() {
    if (done_) return;  // a second press in the same frame
    // Set before Destroy, so that OnDestroy finds the ending already handled even if it runs
    // inside that call.
    done_ = true;
    Time::SetTimeScale(1.0f);
    GameObject::Destroy(gameObject());
}

void RatingDialogueHandler::ClearReminder() {
    // An event-based dialogue matches neither line: it belongs to no reminder, so both flags stay
    // as they are.
    if (Type == RatingDialogueType::DayBased) RatingSystem::StopDayBasedRatingRemindMeLatter();
    if (Type == RatingDialogueType::LaunchCountBased) RatingSystem::StopLaunchCountRemindMeLatter();
}

void RatingDialogueHandler::RateButtonPressed() {
    if (done_) return;
    AdInitializer::RateUsButtonPress();
    // Before the dialogue goes: outside a frame it is freed at once.
    ClearReminder();
    PlayerPrefs::SetInt("RatingSystemDisabled", 1);
    DoneRating();
}

void RatingDialogueHandler::NotNowButtonPressed() {
    if (done_) return;
    ClearReminder();
    DoneRating();
}

void RatingDialogueHandler::RemindMeLatterButtonPressed() {
    if (done_) return;
    // An event-based dialogue has no reminder limit of its own, so it restarts both the launch
    // count and the hours.
    if (Type == RatingDialogueType::LaunchCountBased || Type == RatingDialogueType::EventBaseds)
        RatingSystem::StartLaunchCountRemindMeLatter();
    if (Type == RatingDialogueType::DayBased || Type == RatingDialogueType::EventBaseds)
        RatingSystem::StartDayBasedRatingRemindMeLatter();
    DoneRating();
}

}  // namespace bc
