#pragma once
// The back key of the level-selection scene: straight back to the menu.
#include <string>

#include "platform/core/Component.h"

namespace bc {

class SelectionScreenBackHandler : public Component {
public:
    std::string MainMenuSceneName = "MainMenu";

    void Start() override;
    void Update() override;
};

}  // namespace bc
