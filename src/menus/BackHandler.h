#pragma once
// The back key on a screen of its own: goes straight back to a scene (no
// loading screen). SelectionScreenBackHandler is the level-selection
// scene's, which also reports that screen to the advertising layer.
#include <string>

#include "platform/core/Component.h"

namespace bc {

class BackHandler : public Component {
public:
    std::string BackSceneName = "MainMenu";

    void Start() override;
    void Update() override;
};

// Logs and loads `scene` directly: what both back handlers do on the key.
void GoBackDirectly(const std::string& scene);

}  // namespace bc
