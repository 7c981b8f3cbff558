#pragma once
// The settings screen's ghost row: "Ghost" on or off (stored), and
// "Clear ghosts", which forgets every course's best run.
#include "platform/core/Component.h"
#include "platform/core/Messages.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class GhostSettingsControls : public Component {
public:
    Ref<Text> toggleCaption;  // "On" / "Off"
    Ref<Text> clearCaption;  // "Clear ghosts", then "Cleared"

    BC_MESSAGES(GhostSettingsControls, {"ToggleGhost", &GhostSettingsControls::ToggleGhost},
                {"ClearGhosts", &GhostSettingsControls::ClearGhosts})

    void OnEnable() override;
    void ToggleGhost();
    void ClearGhosts();

private:
    void ShowSetting();
};

}  // namespace bc
