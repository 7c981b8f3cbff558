#include "menus/QORNApplication.h"

#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc {
namespace {
constexpr const char* kChangerName = "QORNApplication";

// A scene change asked for between frames (a click from the automation
// driver) would tear the scene down under the button that asked; this
// carries it into the next frame, whose end makes the switch.
class DeferredSceneLoad final : public Component {
public:
    std::string scene;
    void Update() override {
        if (scene.empty()) return;
        const std::string target = std::exchange(scene, {});
        Engine::Current().LoadScene(target);
    }
};
}  // namespace

void QORNApplication::LoadLevel(std::string_view sceneName) {
    PlayerPrefs::SetString(kSceneToLoadKey, sceneName);
    Engine& engine = Engine::Current();
    if (engine.inFrame()) {
        engine.LoadScene(kLoadingSceneName);  // switches at the end of this frame
        return;
    }
    Scene& keep = engine.persistentScene();
    GameObject* changer = keep.Find(kChangerName);
    if (!changer) changer = &keep.CreateObject(kChangerName);
    auto* deferred = changer->GetComponent<DeferredSceneLoad>();
    if (!deferred) deferred = &changer->AddComponent<DeferredSceneLoad>();
    deferred->scene = kLoadingSceneName;
}

}  // namespace bc
