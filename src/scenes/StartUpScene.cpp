#include "scenes/StartUpScene.h"

#include "menus/QORNStartLoading.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "progress/ApplyStoredSettings.h"
#include "scenes/MenuSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

// Fills the bar over the start-up animation's time.
class StartUpBar : public Component {
public:
    Ref<Image> fill;
    float seconds = 1;
    void Update() override {
        if (Image* f = fill.get()) f->fillAmount = seconds > 0 ? Time::timeSinceLevelLoad() / seconds : 1;
    }
};

void BuildStartUp(Scene& scene) {
    Scene::BuildScope build(scene);
    GameObject& root = scene.CreateObject("StartUp");
    root.AddComponent<ApplyStoredSettings>();
    auto& start = root.AddComponent<QORNStartLoading>();

    auto& camera = scene.CreateObject("MainCamera").AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color{0.05f, 0.07f, 0.1f, 1};

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& background = Panel(canvas, "Background");
    background.AddComponent<Image>().sprite =
        Texture::Gradient(4, 64, Color{0.04f, 0.05f, 0.08f, 1}, Color{0.16f, 0.26f, 0.36f, 1});
    Text& title = MenuLabel(canvas, "Title", "BACKCOUNTRY", kCentre, {0, 60}, {900, 110}, 88);
    title.fontStyle = FontStyle::Bold;
    MenuLabel(canvas, "Tagline", "offroad trials", kCentre, {0, -10}, {600, 50}, 32).color = MenuColours::kAccent;

    GameObject& track = canvas.CreateChild("LoadingTrack");
    Place(track, kCentre, {0, -110}, {480, 18});
    Image& trackImage = track.AddComponent<Image>();
    trackImage.sprite = RoundedSprite(480, 18, 9);
    trackImage.color = Color{0.2f, 0.22f, 0.26f, 1};
    GameObject& fill = track.CreateChild("Fill");
    fill.AddComponent<RectTransform>().Stretch();
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.sprite = trackImage.sprite;
    fillImage.color = MenuColours::kAccent;
    fillImage.type = ImageFill::Filled;
    fillImage.fillAmount = 0;
    auto& bar = root.AddComponent<StartUpBar>();
    bar.fill = &fillImage;
    bar.seconds = start.AnimationTime;
}

}  // namespace

void RegisterStartUpScene() { SceneRegistry::Add(kStartUpSceneName, BuildStartUp); }

}  // namespace bc::scenes
