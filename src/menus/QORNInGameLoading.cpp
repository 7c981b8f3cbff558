#include "menus/QORNInGameLoading.h"

#include "menus/QORNApplication.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {

void QORNInGameLoading::Start() {
    Engine::Current().LoadScene(PlayerPrefs::GetString(QORNApplication::kSceneToLoadKey));
}

}  // namespace bc
