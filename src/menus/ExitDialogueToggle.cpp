/*
 * Both functions work on the caller's reference, which is the record of whether a dialogue is up:
 * opening fills it and closing clears it. The result of closing lets a caller decide whether the
 * same press should open one.
 */
#include "menus/ExitDialogueToggle.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace bc {

bool CloseExitDialogue(Ref<GameObject>& instance) {
    GameObject* dialogue = instance.get();
    if (!dialogue) return false;
    Time::SetTimeScale(1.0f);
    GameObject::Destroy(*dialogue);
    // Cleared at once, so OpenExitDialogue does not take the destroyed dialogue for one still up.
    instance.reset();
    Log::Info("Destroy Exit Dialogue");
    return true;
}

void OpenExitDialogue(const Template& dialogue, Ref<GameObject>& instance, std::string_view scene) {
    if (instance) return;  // one dialogue at a time
    Log::Info("Instantiating Exit Dialogue");
    if (!dialogue) {
        Log::Error("The " + std::string(scene) + " has no exit dialogue");
        return;
    }
    instance = &dialogue.Instantiate();
}

}  // namespace bc
