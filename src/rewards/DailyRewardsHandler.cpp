/*
 * Works out on waking whether a day can be claimed, leaves the answer in the preferences and then
 * asks the dialogue queue for the dialogue. Awake keeps two answers apart: due makes a day
 * claimable, while show only opens the dialogue, as the always-show setting does. The preferences
 * are settled before the request, so the dialogue is not built on an earlier run's answer.
 */
#include "rewards/DailyRewardsHandler.h"

#include "ads/AdInitializer.h"
#include "ads/DialogueQueue.h"
#include "menus/QORNGameplaySettings.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "rewards/DailyRewardTiming.h"

namespace bc {

using namespace DailyRewardTiming;

void DailyRewardsHandler::Awake() {
    if (!QORNGameplaySettings::getDailyRewardsAllowed()) {
        GameObject::Destroy(gameObject());
        return;
    }
    if (AdInitializer::DailyRewardCheck) return;
    HoursToCheckBeforeNextReward = IntervalHours();

    bool show = false;
    if (QORNGameplaySettings::getAlwaysShowDailyRewardOnStart()) {
        Log::Info("Show DailyReward Dialogue");
        show = true;
    }
    bool due = false;
    if (const auto seconds = SecondsSinceLastClaim()) {
        const float hours = static_cast<float>(*seconds) / 60.0f / 60.0f;
        // Strictly greater: 86,400 seconds are 24 hours and not yet due at the default interval,
        // and a negative count is never due.
        due = hours > HoursToCheckBeforeNextReward;
        if (due) {
            Log::Info("Show DailyReward Dialogue 3");
            show = true;
        }
    } else {
        Log::Info("Show DailyReward Dialogue 2");
        PlayerPrefs::SetInt(kNextIndex, 0);
        show = due = true;
    }
    // Comes after the time test so that it can overrule a wait still running.
    if (ResetNextDayOutsideCycle(DaysInCycle)) show = due = true;
    // Clears the day left by an earlier run; −1 stays when nothing is due.
    PlayerPrefs::SetInt(kShowNow, -1);
    if (due) PlayerPrefs::SetInt(kShowNow, PlayerPrefs::GetInt(kNextIndex));
    if (show) {
        Log::Info("Showing Daily Reward");
        ShowDailyRewardScreen();
    }
    AdInitializer::DailyRewardCheck = true;
    NextDailyRewardToShowIndex = PlayerPrefs::GetInt(kNextIndex);
}

void DailyRewardsHandler::ShowDailyRewardScreen() {
    if (!DailyRewardDialogueTemplate) {
        Log::Warning("The daily reward dialogue has no template");
        return;
    }
    // Over the menu when nothing else is: the notices of the online
    // settings come first.
    const Ref<DailyRewardsHandler> self(this);
    // The request may outlive this handler, so the builder holds a Ref and returns null once the
    // handler is gone.
    DialogueQueue::Request(
        DialogueKind::DailyReward, gameObject(),
        [self]() -> GameObject* {
            DailyRewardsHandler* handler = self.get();
            if (!handler) return nullptr;
            handler->DailyRewardDialogueInstance =
                &handler->DailyRewardDialogueTemplate.InstantiateInto(handler->gameObject().scene());
            return handler->DailyRewardDialogueInstance.get();
        },
        DialogueQueue::CloseWith("CloseButtonPressed"));
}

}  // namespace bc
