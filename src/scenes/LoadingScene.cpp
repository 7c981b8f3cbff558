#include "scenes/LoadingScene.h"

#include "menus/ASyncSceneLoader.h"
#include "menus/FadeInOut.h"
#include "menus/HDK_UIFade.h"
#include "menus/LoadCustomSceneOnStart.h"
#include "menus/QORNApplication.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/DrivingTips.h"
#include "scenes/LoadingAnimations.h"
#include "scenes/LoadingSceneBackdrop.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {
HDK_UIFade& FadingPanel(GameObject& parent, const char* name, float alpha) {
    GameObject& panel = Panel(parent, name);
    panel.AddComponent<CanvasGroup>().alpha = alpha;
    return panel.AddComponent<HDK_UIFade>();
}

// The game's name in large letters over a soft shadow.
void Title(GameObject& screen) {
    for (const bool shadow : {true, false}) {
        Text& title = Label(screen, shadow ? "TitleShadow" : "Title", "BACKCOUNTRY", kTop,
                            shadow ? Vector2{5, -175} : Vector2{0, -170}, 112);
        title.fontStyle = FontStyle::Bold;
        title.color = shadow ? Color{0, 0, 0, 0.45f} : Color{1, 0.97f, 0.9f, 1};
        title.wrap = false;
        title.gameObject().GetComponent<RectTransform>()->sizeDelta = {1000, 140};
    }
    Text& tagline = Label(screen, "Tagline", "offroad trials", kTop, {0, -262}, 34);
    tagline.color = Color{1, 0.95f, 0.85f, 0.9f};
}

constexpr Vector2 kBarSize{720, 30};
constexpr float kBarInset = 5;

// The progress bar at the foot of the screen: a dark track, the fill that
// grows from its left end and a highlight along its top that fills with it,
// the word "Loading" over its left end and the percentage over its right.
void ProgressBar(GameObject& screen, ASyncSceneLoader& loader) {
    GameObject& track = screen.CreateChild("LoadingTrack");
    Place(track, {0.5f, 0}, {0, 92}, kBarSize);
    Image& trackImage = track.AddComponent<Image>();
    trackImage.color = Color{0, 0, 0, 0.5f};
    trackImage.raycastTarget = false;

    GameObject& bar = track.CreateChild("LoadingBar");
    RectTransform& barRect = bar.AddComponent<RectTransform>();
    barRect.Stretch();
    barRect.pivot = {0, 0.5f};  // the scale grows it from the left end
    barRect.anchoredPosition = {kBarInset, 0};
    barRect.sizeDelta = {-2 * kBarInset, -2 * kBarInset};
    Image& fill = bar.AddComponent<Image>();
    fill.color = Color{1, 0.68f, 0.18f, 1};
    fill.raycastTarget = false;
    bar.transform().SetLocalScale({0, 1, 1});

    GameObject& mask = track.CreateChild("LoadingTextMask");
    RectTransform& maskRect = mask.AddComponent<RectTransform>();
    maskRect.anchorMin = {0, 0.5f};
    maskRect.anchorMax = {1, 1};
    maskRect.anchoredPosition = {0, -kBarInset * 0.5f};
    maskRect.sizeDelta = {-2 * kBarInset, -kBarInset};
    Image& shine = mask.AddComponent<Image>();
    shine.color = Color{1, 0.95f, 0.75f, 0.45f};
    shine.type = ImageFill::Filled;
    shine.fillAmount = 0;
    shine.raycastTarget = false;

    const float above = 92 + kBarSize.y * 0.5f + 26;
    Text& word = Label(screen, "LoadingLabel", "Loading", {0.5f, 0}, {-kBarSize.x * 0.5f + 150, above}, 30);
    word.gameObject().GetComponent<RectTransform>()->sizeDelta = {300, 44};
    word.alignment = TextAnchor::MiddleLeft;
    // The word breathes while the player waits: the screen is alive, not stuck.
    word.gameObject().AddComponent<CanvasGroup>();
    word.gameObject().AddComponent<FadeInOut>().TimeScale = 1.2f;
    Text& percentage = Label(screen, "LoadingPercentage", "0", {0.5f, 0}, {kBarSize.x * 0.5f - 180, above}, 30);
    percentage.gameObject().GetComponent<RectTransform>()->sizeDelta = {300, 44};
    percentage.alignment = TextAnchor::MiddleRight;
    percentage.fontStyle = FontStyle::Bold;
    Text& sign = Label(screen, "PercentSign", "%", {0.5f, 0}, {kBarSize.x * 0.5f - 15, above}, 30);
    sign.gameObject().GetComponent<RectTransform>()->sizeDelta = {30, 44};
    sign.alignment = TextAnchor::MiddleRight;

    loader.LoadingScaleImage = &bar;
    loader.LoadingTextMaskImage = &mask;
    loader.LoadingPercentage = &percentage;
}
}  // namespace

void RegisterLoadingScene() {
    SceneRegistry::Add(QORNApplication::kLoadingSceneName, [](Scene& scene) {
        Scene::BuildScope build(scene);
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();

        GameObject& loaderObject = scene.CreateObject("Loader");
        auto& loader = loaderObject.AddComponent<ASyncSceneLoader>();

        // A view of the backcountry, the game's name and the progress bar.
        HDK_UIFade& screen = FadingPanel(canvas, "LoadingScreen", 0);
        Image& backdrop = screen.gameObject().AddComponent<Image>();
        backdrop.sprite = LoadingBackdrop();
        Title(screen.gameObject());
        ProgressBar(screen.gameObject(), loader);
        DrivingTips(screen.gameObject(), 40);
        // One of the screen's animations each time it shows, in turn.
        static int shown = 0;
        LoadingAnimations(screen.gameObject(), shown++ % kLoadingAnimationCount);
        screen.gameObject().SetActive(false);

        // Starts opaque and fades away as the load begins.
        HDK_UIFade& black = FadingPanel(canvas, "BlackGui", 1);
        black.gameObject().AddComponent<Image>().color = Color::black();

        loader.BlackGui = &black;
        loader.LoadingScreen = &screen;
        loaderObject.AddComponent<LoadCustomSceneOnStart>().Loader = &loader;
    });
}

}  // namespace bc::scenes
