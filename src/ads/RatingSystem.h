#pragma once
// When to ask the player for a rating: after a number of launches, some
// hours after a reference time, or after named game events have happened
// often enough. One per process: the first one made keeps itself across
// scene changes, any later one (the menu loaded again) removes itself.
// Everything it remembers is in the preference store.
#include <string>
#include <string_view>
#include <vector>

#include "ads/RateEvent.h"
#include "ads/RatingDialogueType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class RatingSystem : public Component {
public:
    // The "day" limits are hours.
    int OnLaunchDayLimit = 4;
    int OnLaunchDayReminder = 6;
    int OnLaunchLaunchLimit = 6;
    int OnLaunchLaunchReminder = 12;
    ConditionType LaunchConditionType = ConditionType::OR;
    std::vector<RateEvent> RatingEvents;
    float HoursSinceLastLaunch = 0;
    float HoursSinceDayBasedRatingStarted = 0;
    int LaunchCount = 0;
    static inline Ref<RatingSystem> Instance;
    Template RatingDialogueTemplate;
    Ref<GameObject> RatingDialogueInstance;

    void Awake() override;
    void Start() override;

    void EventDidOccur(std::string_view eventName);
    void ShowRatingUnconditionaly();
    RatingDialogueType TestLaunchConditions();
    void ResetEventWithEventName(std::string_view eventName);

    static void ResetDayBasedRatingTimeStart();
    static void ResetLaunchCount();
    static void StartDayBasedRatingRemindMeLatter();
    static void StopDayBasedRatingRemindMeLatter();
    static void StopDayBasedRatingRemindMeLatterAndReset();
    static void StartLaunchCountRemindMeLatter();
    static void StopLaunchCountRemindMeLatter();
    static void StopLaunchCountRemindMeLatterAndReset();

    // The advertising layer's moments report here; nothing happens while no
    // rating system lives.
    static void Report(std::string_view eventName);

private:
    void Launch();
    // Asks the dialogue queue for a turn for the dialogue, of `type`.
    void ShowAs(RatingDialogueType type);
    bool duplicate_ = false;
};

}  // namespace bc
