/*
 * Fills in the update request's text and records that it was shown. Both buttons end in Done,
 * which restores full game speed before destroying the dialogue; the update button calls
 * AdInitializer first.
 */
#include "ads/UpdateDialogueHandler.h"

#include "ads/AdInitializer.h"
#include "ads/NoticeText.h"
#include "ads/NoticeRecord.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bc {

void UpdateDialogueHandler::Awake() {
    if (Text* t = UpdateText.get()) t->text = NoticeText::Shown(AdInitializer::UpdateDialogueText);
    NoticeRecord::UpdateShown();
}

void UpdateDialogueHandler::UpdateButtonPress() {
    AdInitializer::RateUsButtonPress();
    Done();
}

void UpdateDialogueHandler::NotNowButtonPressed() { Done(); }

void UpdateDialogueHandler::Done() {
    Time::SetTimeScale(1.0f);
    GameObject::Destroy(gameObject());
}

}  // namespace bc
