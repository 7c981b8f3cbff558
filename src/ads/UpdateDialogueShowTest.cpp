/*
 * Passes the raised flag, template and instance to the shared notice check on every Update call.
 */
#include "ads/UpdateDialogueShowTest.h"

#include "ads/AdInitializer.h"
#include "ads/NoticeCheck.h"

namespace bc {

void UpdateDialogueShowTest::Update() {
    ShowNoticeIfRaised(AdInitializer::WillShowUpdateDialogueOnMainMenu, UpdateDialogue, UpdateDialogueInstance, *this,
                       {DialogueKind::Update, "update", "NotNowButtonPressed"});
}

}  // namespace bc
