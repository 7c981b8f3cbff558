#pragma once
// The back key of a scene with an exit dialogue, shared by the menu and the
// level. It acts on the dialogue on screen alone (the head of the dialogue
// queue): a press closes it where it has a close or no button, and leaves
// it up otherwise; with nothing on screen it opens the exit dialogue. An
// open drop-down list, drawn over everything, is folded first.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

// One press of the back key; `owner` is the back handler's object.
void BackKeyPressed(const Template& dialogue, Ref<GameObject>& instance, GameObject& owner, std::string_view scene);
// Asks for the exit dialogue unless it is up or waits; `scene` names the
// scene in the error line when it has no dialogue to open.
void OpenExitDialogue(const Template& dialogue, Ref<GameObject>& instance, GameObject& owner, std::string_view scene);

}  // namespace bc
