/*
 * Passes the scene name from QORNInGameLoading to the loader at start; without a loader it logs an
 * error and loads nothing.
 */
#include "menus/LoadCustomSceneOnStart.h"

#include "menus/QORNInGameLoading.h"
#include "platform/core/Log.h"

namespace bc {

void LoadCustomSceneOnStart::Start() {
    ASyncSceneLoader* loader = Loader.get();
    if (!loader) {
        Log::Error("The loading scene has no loader; nothing is loaded");
        return;
    }
    loader->DemoSceneLoadAsync(QORNInGameLoading::SceneToLoad());
}

}  // namespace bc
