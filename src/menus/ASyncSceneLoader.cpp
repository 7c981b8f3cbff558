#include "menus/ASyncSceneLoader.h"

#include <algorithm>
#include <charconv>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace bc {

float ASyncSceneLoader::Shown(float shown, float progress, float deltaTime) {
    // Loaded up to the switch (0.9) is everything the player waits for.
    const float target = progress >= kReadyProgress ? 1.0f : progress;
    return Mathf::MoveTowards(shown, target, kShownPerSecond * std::min(deltaTime, kLongestStep));
}

void ASyncSceneLoader::Update() {
    if (!async) return;
    if (shown_ >= 1.0f) fullFor_ += Time::deltaTime();
    shown_ = Shown(shown_, async->progress(), Time::deltaTime());
    ShowProgress(shown_);
    ShowPercentage(shown_);
    // The new scene takes over once the full bar has been seen for a moment.
    if (fullFor_ >= kFullSeconds) async->allowSceneActivation = true;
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
    // A load finishes within a frame or two: the display runs up to it at a
    // pace the eye can follow (Update), and the switch waits for it to show 100.
    async->allowSceneActivation = false;
}

void ASyncSceneLoader::ShowProgress(float progress) {
    // The bar runs a tenth ahead, so it looks full when the switch comes at
    // 0.9; it never runs past full.
    const float shown = Mathf::Min(progress + 0.1f, 1.0f);
    if (GameObject* mask = LoadingTextMaskImage.get())
        if (Image* image = mask->GetComponent<Image>()) image->fillAmount = shown;
    if (GameObject* bar = LoadingScaleImage.get()) {
        Vector3 scale = bar->transform().localScale();
        scale.x = shown;
        bar->transform().SetLocalScale(scale);
    }
}

}  // namespace bc
