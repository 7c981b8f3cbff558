#pragma once
// What the game remembers about the notices a player has seen. A notice
// counts as seen when its dialogue is on screen, not when the online
// settings say it is due: a run that ends before the menu (a crash, a quit
// during start-up) must not use it up.
#include <string>

namespace bc::NoticeRecord {

// "InformationVersion" followed by the information notice's version.
std::string InformationKey();
void InformationShown();
void PrivacyShown();
// The update request counts its skipped starts again from none.
void UpdateShown();

}  // namespace bc::NoticeRecord
