#pragma once
// The device's back key in the main menu: closes the dialogue on screen
// (where it can be closed), or opens the exit dialogue when none is up.
// The menu's exit button opens it too.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace bc {

class MainMenuBackHandler : public Component {
public:
    Template ExitDialogue;
    Ref<GameObject> ExitDialogueInstance;  // the dialogue on screen, if any

    BC_MESSAGES(MainMenuBackHandler, {"GameExitButtonPressed", &MainMenuBackHandler::GameExitButtonPressed})

    void Update() override;
    void GameExitButtonPressed();
};

}  // namespace bc
