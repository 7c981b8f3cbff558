/*
 * Drives the settings captions for switching the ghost on or off and for clearing the stored
 * ghosts.
 */
#include "ghosts/GhostSettingsControls.h"

#include "ghosts/GhostLibrary.h"
#include "ghosts/GhostSetting.h"

namespace bc {

// Also puts the clear caption back after an earlier "Cleared".
void GhostSettingsControls::OnEnable() {
    ShowSetting();
    if (Text* clear = clearCaption.get()) clear->text = "Clear ghosts";
}

void GhostSettingsControls::ToggleGhost() {
    // GhostRacer reads the setting in its Start, so a ghost already driving is not affected.
    GhostSetting::SetShown(!GhostSetting::Shown());
    ShowSetting();
}

void GhostSettingsControls::ClearGhosts() {
    GhostLibrary::Clear();
    if (Text* clear = clearCaption.get()) clear->text = "Cleared";
}

void GhostSettingsControls::ShowSetting() {
    if (Text* caption = toggleCaption.get()) caption->text = GhostSetting::Shown() ? "On" : "Off";
}

}  // namespace bc
