/*
 * Shows the shortened policy text and records the notice as shown on waking. Both buttons end in
 * Done, which sets the time scale to 1 and destroys the dialogue.
 */
#include "ads/PrivacyPolicyHandler.h"

#include "ads/AdInitializer.h"
#include "ads/NoticeText.h"
#include "ads/NoticeRecord.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bc {

void PrivacyPolicyHandler::Awake() {
    if (bc::Text* t = Text.get()) t->text = NoticeText::Shown(AdInitializer::PrivacyDialogueText);
    NoticeRecord::PrivacyShown();
}

void PrivacyPolicyHandler::PrivacyButtonPress() {
    AdInitializer::PrivacyPolicyButtonPress();
    Done();
}

void PrivacyPolicyHandler::Done() {
    Time::SetTimeScale(1.0f);
    GameObject::Destroy(gameObject());
}

}  // namespace bc
