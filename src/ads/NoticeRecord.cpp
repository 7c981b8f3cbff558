/*
 * Stores seen notices in PlayerPrefs; information notices get a key per version, so a new version
 * counts as unseen.
 */
#include "ads/NoticeRecord.h"

#include "ads/AdInitializer.h"
#include "ads/NumberText.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc::NoticeRecord {

std::string InformationKey() {
    // Version 1.5 gives "InformationVersion1.5".
    return "InformationVersion" + NumberText::General(AdInitializer::InformationDialogueVersion);
}

void InformationShown() { PlayerPrefs::SetInt(InformationKey(), 1); }
void PrivacyShown() { PlayerPrefs::SetInt("PrivacyPolicy", 1); }
void UpdateShown() { PlayerPrefs::SetInt("UpdateDialogueSkip", 0); }

}  // namespace bc::NoticeRecord
