/*
 * Writes the label once at start, so a later change of the stored level does not show.
 */
#include "menus/RefreshLevelNoOnStart.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void RefreshLevelNoOnStart::Start() {
    Label = gameObject().GetComponent<Text>();
    if (Text* label = Label.get()) label->text = LevelPrefix + std::to_string(PlayerPrefs::GetInt("SelectedLevel"));
}

}  // namespace bc
