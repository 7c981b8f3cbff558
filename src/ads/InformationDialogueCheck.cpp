/*
 * Polls the information flag each frame and passes it to the shared notice step, naming
 * DoneInformation as the operation that closes the dialogue.
 */
#include "ads/InformationDialogueCheck.h"

#include "ads/AdInitializer.h"
#include "ads/NoticeCheck.h"

namespace bc {

void InformationDialogueCheck::Update() {
    ShowNoticeIfRaised(AdInitializer::WillShowInformationDialogue, InformationDialogue, InformationDialogueInstance,
                       *this,
                       {DialogueKind::Information, "information", "DoneInformation"});
}

}  // namespace bc
