#pragma once
// The animated background load of the loading scene: fades the black cover
// out and the loading screen in, waits a second so the screen is seen, then
// loads the target and shows its progress until the switch takes over.
#include <memory>
#include <string>

#include "menus/HDK_UIFade.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace bc {

class GameObject;

class ASyncSceneLoader : public Component {
public:
    static constexpr float kShowLoadingSeconds = 1.0f;

    Ref<HDK_UIFade> BlackGui;
    Ref<HDK_UIFade> LoadingScreen;
    Ref<GameObject> LoadingScaleImage;  // optional: its x scale follows the progress
    Ref<GameObject> LoadingTextMaskImage;  // optional: its image's fill follows the progress
    Ref<Text> LoadingPercentage;
    std::shared_ptr<SceneLoadOperation> async;

    void Update() override;

    void DemoSceneLoadAsync(const std::string& scene);
    Coroutine CompleteDemoLoading(std::string scene);

    // The bars at load progress `progress` (0 to 1).
    void ShowProgress(float progress);
    // The percentage label: whole percent, truncated.
    void ShowPercentage(float progress);
};

}  // namespace bc
