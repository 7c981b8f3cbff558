#include "menus/QORNApplication.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void QORNApplication::LoadLevel(std::string_view sceneName) {
    PlayerPrefs::SetString(kSceneToLoadKey, sceneName);
    Engine::Current().LoadScene(kLoadingSceneName);  // switches at the end of this frame
}

}  // namespace bc
