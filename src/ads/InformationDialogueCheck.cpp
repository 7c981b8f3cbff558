/*
 * Polls the shared flag each frame; ShowNoticeIfRaised lowers it, so one raising gives at most one
 * dialogue.
 */
#include "ads/InformationDialogueCheck.h"

#include "ads/AdInitializer.h"
#include "ads/NoticeCheck.h"

namespace bc {

void InformationDialogueCheck::Update() {
    ShowNoticeIfRaised(AdInitializer::WillShowInformationDialogue, InformationDialogue, InformationDialogueInstance,
                       *this, "information");
}

}  // namespace bc
