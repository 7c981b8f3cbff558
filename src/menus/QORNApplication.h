#pragma once
// Scene changes by name. Every change but the first goes through the
// loading scene, which reads the wanted name back from the store.
#include <string_view>

namespace bc {

class QORNApplication {
public:
    // How many times the main menu's framework buttons started in this process.
    static inline int MainMenuDisplayCount = 0;

    static constexpr const char* kSceneToLoadKey = "QORNSceneToLoadName";
    static constexpr const char* kLoadingSceneName = "QORNInGameLoadingAnimated";

    // Stores `sceneName` under "QORNSceneToLoadName" and switches to the
    // loading scene.
    static void LoadLevel(std::string_view sceneName);
};

}  // namespace bc
