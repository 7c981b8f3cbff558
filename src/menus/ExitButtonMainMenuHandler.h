#pragma once
// The main menu's exit dialogue: while it is up the menu behind nearly
// stops; yes quits the game, no closes the dialogue and puts back the speed
// the menu had.
#include "platform/core/Component.h"

namespace bc {

class ExitButtonMainMenuHandler : public Component {
public:
    static constexpr float kSlowTimeScale = 0.01f;

    BC_MESSAGES(ExitButtonMainMenuHandler,
                {"ExitGameplayYesPressed", &ExitButtonMainMenuHandler::ExitGameplayYesPressed},
                {"ExitGameplayNoPressed", &ExitButtonMainMenuHandler::ExitGameplayNoPressed})

    void Awake() override;
    void ExitGameplayYesPressed();
    void ExitGameplayNoPressed();

private:
    float timeScaleBefore_ = 1.0f;
};

}  // namespace bc
