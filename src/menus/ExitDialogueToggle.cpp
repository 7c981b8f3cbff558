/*
 * Handles a back press in a fixed order: an open drop-down list first, then whatever the dialogue
 * queue is busy with, and the exit dialogue only when there is neither. Both functions work on the
 * caller's `instance`, which the queued opener fills and a successful close empties.
 */
#include "menus/ExitDialogueToggle.h"

#include <string>

#include "ads/DialogueQueue.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Dropdown.h"

namespace bc {

void BackKeyPressed(const Template& dialogue, Ref<GameObject>& instance, GameObject& owner, std::string_view scene) {
    Log::Info("Escape Button Pressed");
    // An open drop-down list is drawn over everything, dialogues included:
    // the key folds it first.
    if (Dropdown* list = Dropdown::openDropdown()) {
        list->Hide();
        return;
    }
    if (DialogueQueue::Busy()) {
        // Compared before CloseShown, since closing may change what Shown returns.
        const bool exit = instance && DialogueQueue::Shown() == instance.get();
        if (DialogueQueue::CloseShown() && exit) {
            instance.reset();
            Log::Info("Destroy Exit Dialogue");
        }
        return;
    }
    OpenExitDialogue(dialogue, instance, owner, scene);
}

void OpenExitDialogue(const Template& dialogue, Ref<GameObject>& instance, GameObject& owner, std::string_view scene) {
    if (instance || DialogueQueue::Asked(DialogueKind::Exit)) return;  // one dialogue at a time
    Log::Info("Instantiating Exit Dialogue");
    if (!dialogue) {
        Log::Error("The " + std::string(scene) + " has no exit dialogue");
        return;
    }
    // The opener captures references, not copies, so `dialogue`, `instance` and `owner` must
    // outlive the request for as long as the queue may call it.
    DialogueQueue::Request(
        DialogueKind::Exit, owner,
        [&dialogue, &instance, &owner]() -> GameObject* {
            instance = &dialogue.InstantiateInto(owner.scene());
            return instance.get();
        },
        DialogueQueue::CloseWith("ExitGameplayNoPressed"));
}

}  // namespace bc
