#include "scenes/LoadingScene.h"

#include "menus/ASyncSceneLoader.h"
#include "menus/HDK_UIFade.h"
#include "menus/LoadCustomSceneOnStart.h"
#include "menus/QORNApplication.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace bc::scenes {
namespace {
HDK_UIFade& FadingPanel(GameObject& parent, const char* name, float alpha) {
    GameObject& panel = parent.CreateChild(name);
    panel.AddComponent<CanvasGroup>().alpha = alpha;
    return panel.AddComponent<HDK_UIFade>();
}
}  // namespace

void RegisterLoadingScene() {
    SceneRegistry::Add(QORNApplication::kLoadingSceneName, [](Scene& scene) {
        Scene::BuildScope build(scene);
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();

        HDK_UIFade& screen = FadingPanel(canvas, "LoadingScreen", 0);
        GameObject& bar = screen.gameObject().CreateChild("LoadingBar");
        bar.AddComponent<Image>().color = Color::white();
        bar.transform().SetLocalScale({0, 1, 1});
        GameObject& mask = screen.gameObject().CreateChild("LoadingTextMask");
        Image& maskImage = mask.AddComponent<Image>();
        maskImage.type = ImageFill::Filled;
        maskImage.fillAmount = 0;
        Text& percentage = screen.gameObject().CreateChild("LoadingPercentage").AddComponent<Text>();
        percentage.alignment = TextAnchor::MiddleCenter;
        screen.gameObject().SetActive(false);

        // Starts opaque and fades away as the load begins.
        HDK_UIFade& black = FadingPanel(canvas, "BlackGui", 1);
        black.gameObject().AddComponent<Image>().color = Color::black();

        GameObject& loaderObject = scene.CreateObject("Loader");
        auto& loader = loaderObject.AddComponent<ASyncSceneLoader>();
        loader.BlackGui = &black;
        loader.LoadingScreen = &screen;
        loader.LoadingScaleImage = &bar;
        loader.LoadingTextMaskImage = &mask;
        loader.LoadingPercentage = &percentage;
        loaderObject.AddComponent<LoadCustomSceneOnStart>().Loader = &loader;
    });
}

}  // namespace bc::scenes
