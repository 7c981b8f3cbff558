#include "scenes/StartUpScene.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/AdInitializer.h"
#include "levelplay/LevelData.h"
#include "menus/PersistentSingleton.h"
#include "menus/QORNStartLoading.h"
#include "menus/RotateLoop.h"
#include "menus/RotationToandFro.h"
#include "menus/ScreenShotScript.h"
#include "menus/SetState.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/kits/Animator.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRehearsal.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "progress/ApplyStoredSettings.h"
#include "scenes/DrivingTips.h"
#include "scenes/IconAdTemplate.h"
#include "scenes/MenuSprites.h"
#include "scenes/MenuUi.h"
#include "scenes/SceneSounds.h"
#include "scenes/UiBuild.h"
#include "scenes/dressing/EnvironmentLook.h"
#include "scenes/dressing/MeshAssembly.h"

namespace bc::scenes {
namespace {

// Fills the bar over the start-up animation's time.
class StartUpAnimation : public Component {
public:
    Ref<Image> fill;
    float seconds = 1;
    void Update() override {
        if (Image* f = fill.get()) f->fillAmount = seconds > 0 ? Time::timeSinceLevelLoad() / seconds : 1;
    }
};

// Builds the scene that follows into a scratch copy that never goes live,
// on the second frame (the first one draws the start-up screen), while the
// start-up screen waits anyway: what the menu makes once a run (its music,
// sprites, the vehicle and level files, the letters of its texts) is then
// ready when the menu is built for real. The window draws the copy once,
// unseen, within that frame, so the driver has compiled what the menu's
// first frame draws with; the copy goes on the frame after. The copy's own
// fog, light and sky are kept for that drawing only: the start-up screen
// keeps its look.
class PrepareNextScene : public Component {
public:
    std::string SceneName;
    void Update() override {
        if (!firstFrameDrawn_) {
            firstFrameDrawn_ = true;
            return;
        }
        if (scratch_) {
            Release();
            SetEnabled(false);
            return;
        }
        const SceneRegistry::Builder* build = SceneRegistry::Find(SceneName);
        if (!build) {
            SetEnabled(false);
            return;
        }
        const RenderSettings::Values ownLook = RenderSettings::Save();
        scratch_ = std::make_unique<Scene>(SceneName);
        (*build)(*scratch_);
        RenderRehearsal::Ask(*scratch_, RenderSettings::Save());
        RenderSettings::Restore(ownLook);
        std::vector<Text*> texts;
        scratch_->FindObjectsOfType<Text>(texts, true);
        for (const Text* t : texts) {
            const Canvas* canvas = t->gameObject().GetComponentInParent<Canvas>();
            const float scale = canvas ? canvas->ScaleFor(float(Screen::width()), float(Screen::height())) : 1;
            Font::Get(t->fontStyle, Mathf::Max(1, Mathf::RoundToInt(float(t->fontSize) * scale)));
        }
    }
    void OnDestroy() override { Release(); }

private:
    void Release() {
        if (!scratch_) return;
        RenderRehearsal::Withdraw(*scratch_);
        scratch_.reset();
    }
    bool firstFrameDrawn_ = false;
    std::unique_ptr<Scene> scratch_;
};

// A tyre on a rim, turning over the sky: drawn with the lit surfaces, the
// sky and the fog the menu draws, so their shaders are ready for it too.
// It steers to the left as the game starts, as a front wheel would on the
// way out of the yard.
GameObject& BuildWheel(Scene& scene) {
    GameObject& mount = scene.CreateObject("WheelMount");
    mount.transform().SetPosition({0, 0.1f, 6});
    mount.transform().SetEulerAngles({0, 28, 0});  // turned a little towards the camera
    mount.AddComponent<Animator>().AddBool("LookLeft", {0, 30, 0}, 0.45f);
    auto& steer = mount.AddComponent<SetState>();
    steer.Anim = mount.GetComponent<Animator>();
    steer.Delay = 0.15f;
    GameObject& wheel = mount.CreateChild("Wheel");
    auto& roll = wheel.AddComponent<RotateLoop>();
    roll.Speed = -220;  // rolling towards the viewer's left
    roll.RotateZ = true;
    auto tyre = std::make_shared<Mesh>();
    const Quaternion upright = Quaternion::Euler(90, 0, 0);
    AppendPart(*tyre, *Mesh::Cylinder(0.9f, 0.5f, 28), {{0, 0, 0}, upright}, Color{0.09f, 0.09f, 0.1f, 1});
    AppendPart(*tyre, *Mesh::Cylinder(0.55f, 0.54f, 20), {{0, 0, 0}, upright}, Color{0.75f, 0.76f, 0.78f, 1});
    for (int spoke = 0; spoke < 5; ++spoke)
        AppendPart(*tyre, *Mesh::Box({0.16f, 0.95f, 0.1f}),
                   {{0, 0, -0.28f}, Quaternion::Euler(0, 0, float(spoke) * 72)}, Color{0.55f, 0.56f, 0.6f, 1});
    wheel.AddComponent<MeshFilter>().mesh = FinishAssembly(tyre);
    wheel.AddComponent<MeshRenderer>().SetMaterial(VertexColorMaterial(0.4f));
    GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0, -1.0f, 6});
    ground.AddComponent<MeshFilter>().mesh = Mesh::Plane(40, 40, 2);
    auto groundMaterial = Material::Create(ShaderKind::Lit, Color::white());
    groundMaterial->SetTexture("_MainTex", Texture::Solid(Color{0.3f, 0.5f, 0.22f, 1}));
    ground.AddComponent<MeshRenderer>().SetMaterial(groundMaterial);
    return wheel;
}

void BuildStartUp(Scene& scene) {
    Scene::BuildScope build(scene);
    EnsureClickSound();
    GameObject& root = scene.CreateObject("StartUp");
    root.AddComponent<ApplyStoredSettings>();
    auto& start = root.AddComponent<QORNStartLoading>();
    root.AddComponent<PrepareNextScene>().SceneName = start.SceneToLoad;

    // The advertising layer: its object outlives this scene, since the
    // settings and brand downloads run on it.
    AdInitializer& ads = scene.CreateObject("AdInitializer").AddComponent<AdInitializer>();
    // The levels the game really has: the gameplay settings' default count
    // (10) would cut the last levels off unlocking whenever the layer's
    // start-up ends after the menu has written the true count.
    ads.TotalLevels = static_cast<int>(LevelData::Shared().size());
    ads.IconAdGO = IconAdTemplate();

    GameObject& camera = scene.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({0, 0.4f, 0});
    camera.transform().SetEulerAngles({0, -3, 0});
    // A slow look across the field and back, as a person standing there would.
    auto& look = camera.AddComponent<RotationToandFro>();
    look.Rotation = {-1.5f, 3, 0};
    look.AnimationTime = 2.5f;
    BuildWheel(scene);

    // The developer capture tool (F: "Image N.png" into the data folder, I
    // and O: record, P: pause), one for the whole run when a developer asks
    // for it: it stays through every scene change, and a second start-up
    // scene brings no second one.
    if (ScreenShotScript::DeveloperKeys) {
        GameObject& tools = scene.CreateObject(PersistentSingleton::kObjectName);
        tools.AddComponent<PersistentSingleton>();
        tools.AddComponent<ScreenShotScript>();
    }
    ApplyEnvironment(LoadEnvironment(0), scene);

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& shade = Panel(canvas, "Shade");  // lets the title read over the sky
    shade.AddComponent<Image>().sprite = Texture::Gradient(4, 64, Color{0, 0, 0, 0}, Color{0.02f, 0.04f, 0.08f, 0.7f});
    Text& title = MenuLabel(canvas, "Title", "BACKCOUNTRY", kTop, {0, -130}, {900, 110}, 88);
    title.fontStyle = FontStyle::Bold;
    MenuLabel(canvas, "Tagline", "offroad trials", kTop, {0, -205}, {600, 50}, 32).color = MenuColours::kAccent;

    GameObject& track = canvas.CreateChild("LoadingTrack");
    Place(track, {0.5f, 0}, {0, 90}, {480, 18});
    Image& trackImage = track.AddComponent<Image>();
    trackImage.sprite = RoundedSprite(480, 18, 9);
    trackImage.color = Color{0.1f, 0.12f, 0.16f, 0.9f};
    GameObject& fill = track.CreateChild("Fill");
    fill.AddComponent<RectTransform>().Stretch();
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.sprite = trackImage.sprite;
    fillImage.color = MenuColours::kAccent;
    fillImage.type = ImageFill::Filled;
    fillImage.fillAmount = 0;
    DrivingTips(canvas, 145);
    auto& animation = root.AddComponent<StartUpAnimation>();
    animation.fill = &fillImage;
    animation.seconds = start.AnimationTime;
}

}  // namespace

void RegisterStartUpScene() { SceneRegistry::Add(kStartUpSceneName, BuildStartUp); }

}  // namespace bc::scenes
