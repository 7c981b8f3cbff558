#include "menus/LoadCustomSceneOnStart.h"

#include "menus/QORNApplication.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void LoadCustomSceneOnStart::Start() {
    ASyncSceneLoader* loader = Loader.get();
    if (!loader) {
        Log::Error("The loading scene has no loader; nothing is loaded");
        return;
    }
    loader->DemoSceneLoadAsync(PlayerPrefs::GetString(QORNApplication::kSceneToLoadKey));
}

}  // namespace bc
