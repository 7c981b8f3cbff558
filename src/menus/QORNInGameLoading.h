#pragma once
// The plain loading scene's start-up: loads the scene the last scene change
// asked for ("QORNSceneToLoadName") at once, without a progress display.
#include "platform/core/Component.h"

namespace bc {

class QORNInGameLoading : public Component {
public:
    void Start() override;
};

}  // namespace bc
