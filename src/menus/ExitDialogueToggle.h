#pragma once
// The back key's toggle over a scene's exit dialogue, shared by the menu and
// the level: a press closes the dialogue on screen (and lets the game run at
// full speed again), or else opens one from its template.
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

// Closes the dialogue on screen, if any; true when one was closed.
bool CloseExitDialogue(Ref<GameObject>& instance);
// Opens the dialogue unless one is up; `scene` names the scene in the error
// line when it has no dialogue to open.
void OpenExitDialogue(const Template& dialogue, Ref<GameObject>& instance, std::string_view scene);

}  // namespace bc
