/*
 * Passes control from the loading scene to the wanted one, whose name QORNApplication::LoadLevel
 * left in PlayerPrefs.
 */
#include "menus/QORNInGameLoading.h"

#include "menus/QORNApplication.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void QORNInGameLoading::Start() { Engine::Current().LoadScene(SceneToLoad()); }

std::string QORNInGameLoading::SceneToLoad() {
    constexpr const char* kFallback = "MainMenu";
    const std::string& stored = PlayerPrefs::GetString(QORNApplication::kSceneToLoadKey);
    const char* problem = nullptr;
    // Tested apart from the registry, which could well know the loading scene too; accepting it
    // would only lead back to loading.
    if (stored == QORNApplication::kLoadingSceneName) problem = "is the loading scene itself";
    else if (!SceneRegistry::Has(stored)) problem = "is no scene of the game";
    if (!problem) return stored;
    Log::Warning(std::string("The scene to load '") + stored + "' " + problem + "; loading " + kFallback);
    return kFallback;
}

}  // namespace bc
