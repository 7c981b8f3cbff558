#pragma once
// The buttons of the gameplay exit dialogue. While the dialogue is up the
// game runs at 1 % speed; no puts back the speed it had before.
#include <string>

#include "platform/core/Component.h"

namespace bc {

class ExitButtonGameplayHandler : public Component {
public:
    std::string GameplayExitSceneName;  // the main menu, from the gameplay settings

    BC_MESSAGES(ExitButtonGameplayHandler, {"RemoveDialogue", &ExitButtonGameplayHandler::RemoveDialogue},
                {"ExitGameplayNoPressed", &ExitButtonGameplayHandler::ExitGameplayNoPressed})

    void Awake() override;

    void ExitGameplayNoPressed();
    void ExitGameplayYesPressed();
    void RemoveDialogue();

private:
    float timeScaleBefore_ = 1.0f;
};

}  // namespace bc
