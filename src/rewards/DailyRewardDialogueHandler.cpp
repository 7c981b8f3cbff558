#include "rewards/DailyRewardDialogueHandler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "rewards/DailyRewardTiming.h"
#include "rewards/RewardShower.h"
#include "progress/StoredTime.h"

namespace bc {

using namespace DailyRewardTiming;

void DailyRewardDialogueHandler::Awake() {
    HoursToCheckBeforeNextReward = IntervalHours();
    if (GameObject* row = RewardCellsParent.get()) {
        for (std::size_t i = 0; i < Rewards.size(); ++i) Rewards[i].Init(static_cast<int>(i), *row, RewardCellTemplate);
    }
    RefreshClaim();
}

void DailyRewardDialogueHandler::RefreshClaim() {
    const int days = static_cast<int>(Rewards.size());
    if (days > 0 && ResetNextDayOutsideCycle(days)) PlayerPrefs::SetInt(kShowNow, 0);
    const int next = PlayerPrefs::GetInt(kNextIndex);
    CurrentDailyRewardToShowIndex = PlayerPrefs::GetInt(kShowNow);
    if (CurrentDailyRewardToShowIndex != -1) {
        Log::Info("Show Daily Reward On Day" + std::to_string(CurrentDailyRewardToShowIndex));
    }
    if (GameObject* glow = ClaimObjectGlow.get()) glow->SetActive(false);
    int lastClaimed = -1;
    for (int i = 0; i < days; ++i) {
        DailyRewardUI* ui = Rewards[static_cast<std::size_t>(i)].UI.get();
        if (!ui) continue;
        if (i < next) {
            if (GameObject* mark = ui->Claimed.get()) mark->SetActive(true);
            lastClaimed = i;
        }
        if (i == CurrentDailyRewardToShowIndex) {
            if (GameObject* glow = ClaimObjectGlow.get()) ui->MarkAsClaim(*glow);
        }
    }
    Log::Info("All Rewards Before Day Are Claimed" + std::to_string(next));

    const bool waiting = CurrentDailyRewardToShowIndex == -1;
    if (waiting) {
        const double elapsed = SecondsSinceLastClaim().value_or(0.0);
        SecondsSinceLastLaunch = SecondsElapsed = static_cast<float>(elapsed);
        shownSecond_ = -1;
    }
    if (GameObject* o = NoClaim.get()) o->SetActive(waiting);
    if (GameObject* o = Claim.get()) o->SetActive(!waiting);
    Centre(lastClaimed);
}

// Slides the row so the first unclaimed day sits in the middle of the strip,
// without leaving the strip half empty: a week that fits is shown whole, and
// a longer cycle stops at its first and last day.
void DailyRewardDialogueHandler::Centre(int lastClaimed) {
    GameObject* row = RewardCellsParent.get();
    if (!row) return;
    auto* rowRect = row->GetComponent<RectTransform>();
    Transform* strip = row->transform().parent();
    auto* stripRect = strip ? strip->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!rowRect || !stripRect) return;
    const auto* layout = row->GetComponent<HorizontalLayoutGroup>();
    const float s = layout ? layout->spacing : 0;
    float w = 0;
    if (!Rewards.empty()) {
        if (DailyRewardUI* ui = Rewards.front().UI.get()) {
            if (auto* cell = ui->gameObject().GetComponent<RectTransform>()) w = cell->sizeDelta.x;
        }
    }
    const float W = stripRect->sizeDelta.x;
    const float rowWidth = static_cast<float>(Rewards.size()) * (w + s) - s;
    if (rowWidth <= W) {
        rowRect->anchoredPosition.x = (W - rowWidth) * 0.5f;
        return;
    }
    const float centred = W * 0.5f - (w + s) * 0.5f - static_cast<float>(lastClaimed + 1) * (w + s);
    rowRect->anchoredPosition.x = std::clamp(centred, W - rowWidth, 0.0f);
}

void DailyRewardDialogueHandler::UpdateTime() {
    SecondsElapsed += Time::deltaTime();
    if (becameDue_ || closed_) return;
    if (CurrentDailyRewardToShowIndex != -1) return;  // claimable: nothing to count
    const double remaining = static_cast<double>(HoursToCheckBeforeNextReward) * 3600.0 - SecondsElapsed;
    if (remaining <= 0) {
        becameDue_ = true;
        PlayerPrefs::SetInt(kShowNow, PlayerPrefs::GetInt(kNextIndex));
        RefreshClaim();
        return;
    }
    // Whole seconds left, rounded up so the display reaches 00:00:00 as the
    // day comes due, not a second before.
    const long long left = static_cast<long long>(std::ceil(remaining));
    if (left == shownSecond_) return;
    shownSecond_ = left;
    Text* display = TimeDisplay.get();
    if (!display) return;
    // All the hours left, not only those of the last day, so a longer
    // interval does not read as under a day; fits the text's own buffer.
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    // A claim far in the future (the clock was set back by years) would not
    // fit: the text shows what fits rather than reading past the buffer.
    display->text.assign(buf, static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(sizeof buf) - 1)));
}

void DailyRewardDialogueHandler::ClaimDailyReward() {
    if (closed_) return;
    const int days = static_cast<int>(Rewards.size());
    if (days == 0) {
        Log::Warning("The daily reward dialogue has no days to pay");
        CloseButtonPressed();
        return;
    }
    if (CurrentDailyRewardToShowIndex == -1) {
        Log::Warning("No daily reward is due yet; nothing is paid");
        return;
    }
    // Check, pay, then record: all in this frame, so the store keeps the
    // payment and its time together or neither.
    const int day = CheckedDay(CurrentDailyRewardToShowIndex, days, "daily reward to show");
    const DailyReward& reward = Rewards[static_cast<std::size_t>(day)];
    reward.GiveReward();
    StoredTime::WriteNow(kLastSavedTime);
    const int next = day + 1 >= days ? 0 : day + 1;
    PlayerPrefs::SetInt(kNextIndex, next);
    PlayerPrefs::SetInt(kShowNow, -1);  // the day is paid: it cannot be claimed again
    CurrentDailyRewardToShowIndex = -1;
    if (PaidEffect) {
        GameObject& effect = PaidEffect.InstantiateInto(gameObject().scene());
        if (auto* shower = effect.GetComponent<RewardShower>()) shower->Play(reward.Reward, reward.amount());
    }
    CloseButtonPressed();
}

void DailyRewardDialogueHandler::CloseButtonPressed() {
    if (closed_) return;
    closed_ = true;
    Time::SetTimeScale(1.0f);
    GameObject::Destroy(gameObject());
}

}  // namespace bc
