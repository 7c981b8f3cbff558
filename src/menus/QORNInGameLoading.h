#pragma once
// The plain loading scene's start-up: loads the scene the last scene change
// asked for ("QORNSceneToLoadName") at once, without a progress display.
#include <string>

#include "platform/core/Component.h"

namespace bc {

class QORNInGameLoading : public Component {
public:
    void Start() override;

    // The scene the loading scenes go on to: the stored name when it is a
    // scene of the game other than the loading scene itself, else "MainMenu"
    // with a log line (a bad name would keep the player on the loading
    // screen for ever).
    static std::string SceneToLoad();
};

}  // namespace bc
