#pragma once
// The animated background load of the loading scene: fades the black cover
// out and the loading screen in, waits a second so the screen is seen, then
// loads the target and shows its progress, which runs up to the load's own
// at a steady pace; the target takes over once the display reads 100.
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
    static constexpr float kReadyProgress = 0.9f;  // the load's progress once the scene is built
    static constexpr float kShownPerSecond = 1.6f;  // the display's pace: 0 to 100 in about 0.6 s
    static constexpr float kLongestStep = 1.0f / 30;  // a long frame (the build itself) moves it no further
    static constexpr float kFullSeconds = 0.15f;  // the full bar stays this long before the switch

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
    // The displayed progress a frame later: towards the load's (all of it
    // once the scene is built), never faster than the display's pace.
    static float Shown(float shown, float progress, float deltaTime);

private:
    float shown_ = 0;
    float fullFor_ = 0;  // how long the display has read 100
};

}  // namespace bc
