#pragma once
// The start-up check of the daily rewards: once per run of the game it
// decides whether a reward is due (or the settings always show the
// dialogue) and opens the daily-reward dialogue over the scene.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class DailyRewardsHandler : public Component {
public:
    Template DailyRewardDialogueTemplate;
    Ref<GameObject> DailyRewardDialogueInstance;
    int NextDailyRewardToShowIndex = -1;
    float HoursToCheckBeforeNextReward = 24;
    int DaysInCycle = 0;  // the dialogue's number of days; 0 when not known

    BC_MESSAGES(DailyRewardsHandler, {"ShowDailyRewardScreen", &DailyRewardsHandler::ShowDailyRewardScreen})

    void Awake() override;
    void ShowDailyRewardScreen();
};

}  // namespace bc
