#include "menus/ASyncSceneLoader.h"

#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace bc {

void ASyncSceneLoader::Update() {
    if (async) ShowPercentage(async->progress());
}

void ASyncSceneLoader::ShowPercentage(float progress) {
    Text* label = LoadingPercentage.get();
    if (!label) return;
    char digits[16];
    const int percent = static_cast<int>(progress * 100.0f);
    const auto end = std::to_chars(digits, digits + sizeof digits, percent).ptr;
    label->text.assign(digits, end);  // short: stays in the string's own buffer
}

void ASyncSceneLoader::DemoSceneLoadAsync(const std::string& scene) {
    ShowPercentage(0.0f);
    if (HDK_UIFade* screen = LoadingScreen.get()) screen->gameObject().SetActive(true);
    // A scene left while paused must still load at normal speed.
    Time::SetTimeScale(1.0f);
    if (HDK_UIFade* cover = BlackGui.get()) cover->FadeOut();
    StartCoroutine(CompleteDemoLoading(scene));
}

Coroutine ASyncSceneLoader::CompleteDemoLoading(std::string scene) {
    if (HDK_UIFade* screen = LoadingScreen.get()) {
        if (auto* group = screen->gameObject().GetComponent<CanvasGroup>()) group->blocksRaycasts = true;
        screen->FadeIn();
    }
    co_await WaitForSeconds{kShowLoadingSeconds};
    async = Engine::Current().LoadSceneAsync(scene);
    async->allowSceneActivation = true;
    while (!async->isDone()) {
        const float p = async->progress();
        ShowProgress(p);
        if (p >= 0.9f) co_return;  // the switch takes over from here
        co_await NextFrame{};
    }
}

void ASyncSceneLoader::ShowProgress(float progress) {
    // The bar runs a tenth ahead, so it looks full when the switch comes at 0.9.
    const float shown = progress + 0.1f;
    if (GameObject* mask = LoadingTextMaskImage.get())
        if (Image* image = mask->GetComponent<Image>()) image->fillAmount = shown;
    if (GameObject* bar = LoadingScaleImage.get()) {
        Vector3 scale = bar->transform().localScale();
        scale.x = shown;
        bar->transform().SetLocalScale(scale);
    }
}

}  // namespace bc
