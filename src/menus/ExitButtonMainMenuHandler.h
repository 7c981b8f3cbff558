#pragma once
// The main menu's exit dialogue: while it is up the menu behind nearly
// stops; yes quits the game, no closes the dialogue.
#include "platform/core/Component.h"

namespace bc {

class ExitButtonMainMenuHandler : public Component {
public:
    static constexpr float kSlowTimeScale = 0.01f;

    BC_MESSAGES(ExitButtonMainMenuHandler,
                {"ExitGameplayYesPressed", &ExitButtonMainMenuHandler::ExitGameplayYesPressed},
                {"ExitGameplayNoPressed", &ExitButtonMainMenuHandler::ExitGameplayNoPressed})

    void Start() override;
    void ExitGameplayYesPressed();
    void ExitGameplayNoPressed();
};

}  // namespace bc
