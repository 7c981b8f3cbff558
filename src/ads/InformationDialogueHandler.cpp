/*
 * Fills the notice with the shortened settings texts on waking and records it as shown; closing
 * destroys the whole object, which frees the dialogue queue for the next one.
 */
#include "ads/InformationDialogueHandler.h"

#include "ads/AdInitializer.h"
#include "ads/NoticeText.h"
#include "ads/NoticeRecord.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace bc {

void InformationDialogueHandler::Awake() {
    if (bc::Text* t = Text.get()) t->text = NoticeText::Shown(AdInitializer::InformationDialogueText);
    if (bc::Text* h = Heading.get()) h->text = NoticeText::Shown(AdInitializer::InformationDialogueHeading);
    NoticeRecord::InformationShown();
}

void InformationDialogueHandler::DoneInformation() {
    // Set to 1 whatever the scale was before.
    Time::SetTimeScale(1.0f);
    GameObject::Destroy(gameObject());
}

}  // namespace bc
