/*
 * Polls the privacy flag each frame and queues its dialogue through the shared notice step, with
 * Done as its close.
 */
#include "ads/PrivacyPolicyCheck.h"

#include "ads/AdInitializer.h"
#include "ads/NoticeCheck.h"

namespace bc {

void PrivacyPolicyCheck::Update() {
    ShowNoticeIfRaised(AdInitializer::WillShowPrivacyDialogue, PrivacyDialogue, PrivacyDialogueInstance, *this,
                       {DialogueKind::Privacy, "privacy policy", "Done"});
}

}  // namespace bc
