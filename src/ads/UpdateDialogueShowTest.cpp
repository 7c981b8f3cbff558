/*
 * Polls the main menu's update flag each frame, passing it with the dialogue template and instance
 * slot to ShowNoticeIfRaised.
 */
#include "ads/UpdateDialogueShowTest.h"

#include "ads/AdInitializer.h"
#include "ads/NoticeCheck.h"

namespace bc {

void UpdateDialogueShowTest::Update() {
    ShowNoticeIfRaised(AdInitializer::WillShowUpdateDialogueOnMainMenu, UpdateDialogue, UpdateDialogueInstance, *this,
                       "update");
}

}  // namespace bc
