/*
 * Builds the "Gameplay" scene in one pass: controller and sounds, cameras, one course per level
 * description, vehicles, environment, then the interface and what hangs on it. The parts are
 * joined through pointers stored in the GameplayController as they are made, so later steps read
 * what earlier ones left there. BuildCourse turns a description into an object tree and a
 * LevelInfo; the loop then adds the ground and appends the LevelInfo to the controller's levels.
 * "SelectedLevel" is read once per build, and that one index goes to the land, environment, sound,
 * card screen and tutorial steps.
 */
#include "scenes/GameplayScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "levelplay/CamSmoothFollow.h"
#include "levelplay/CheckPointsController.h"
#include "levelplay/CollisionDetector.h"
#include "levelplay/Cross.h"
#include "levelplay/DamageManager.h"
#include "levelplay/ExitButtonGameplayHandler.h"
#include "levelplay/GamePlaySceneBackHandler.h"
#include "levelplay/GameplayController.h"
#include "levelplay/GameplayScreensHandler.h"
#include "levelplay/GatesController.h"
#include "levelplay/LevelData.h"
#include "levelplay/StoredIndex.h"
#include "levelplay/Timer.h"
#include "levelplay/starFxController.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progress/SoundController.h"
#include "scenes/GameplayCameraRig.h"
#include "scenes/GameplayEnvironment.h"
#include "scenes/GameplayGhost.h"
#include "scenes/GameplayHud.h"
#include "scenes/GameplayLevelSounds.h"
#include "scenes/GameplayScreens.h"
#include "scenes/GameplayTutorial.h"
#include "scenes/GameplayVehicles.h"
#include "scenes/HudSprites.h"
#include "scenes/RandomCardScreen.h"
#include "scenes/SceneSounds.h"
#include "scenes/UiBuild.h"
#include "scenes/dressing/CourseDressing.h"

namespace bc::scenes {
namespace {

// Only the course about to be played gets its land and props: the scene is
// built anew for every level, and the land is the costly part of building
// it. The others get flat ground and stay switched off. The sky, light and
// weather are the environment set-up's (GameplayEnvironment). Returns the
// land; `fallOutHeight` is the height below which a vehicle has fallen off it.
GameObject& DressPlayedCourse(Scene& scene, GameObject& course, int levelIndex, float& fallOutHeight) {
    GameObject& terrain = DressCourse(scene, course, levelIndex);
    constexpr float kFallMetres = 30;
    // The height field's minimum is relative to the land object, so the object's own height is
    // added. Land at height 2 whose lowest point is -5 gives 2 - 5 - 30 = -33. The collider is
    // used unchecked: DressCourse must return an object that has one.
    fallOutHeight = terrain.transform().position().y +
        terrain.GetComponent<TerrainCollider>()->heightField.minHeight() - kFallMetres;
    return terrain;
}

// Runs a controller handler if the controller is still there.
template <class M>
auto On(const Ref<GameplayController>& gp, M handler) {
    // The handler is called without arguments, so a method that takes one, such as BrakesApplied,
    // needs its own lambda.
    return [gp, handler] {
        if (GameplayController* c = gp.get()) (c->*handler)();
    };
}

// Flat ground under the course and well around it, switched on and off with
// the course. A height grid rather than one big box: rays against a box
// hundreds of metres wide lose the precision the wheels need.
void BuildCourseGround(GameObject& course, const LevelDescription& d) {
    // The bounds begin at the start position, so a course without gates or cones still gets a
    // valid box. Only x and z count. Reset points are left out and rely on the margin to have
    // ground under them.
    Vector3 lo = d.start.position, hi = d.start.position;
    auto grow = [&](Vector3 p) {
        lo = {std::min(lo.x, p.x), 0, std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), 0, std::max(hi.z, p.z)};
    };
    for (const LevelCheckpoint& c : d.checkpoints) grow(c.trigger.position);
    for (const Vector3& c : d.cones) grow(c);
    grow(d.finish.position);
    constexpr float kMargin = 150, kCell = 8;
    HeightField field;
    field.cellSize = kCell;
    // Samples are one more than cells: a course 100 m wide gives (100 + 300) / 8 = 50 cells, so 51
    // samples. The cast rounds down, so the far edge can fall short of the full margin by less
    // than one cell.
    field.width = static_cast<int>((hi.x - lo.x + 2 * kMargin) / kCell) + 1;
    field.depth = static_cast<int>((hi.z - lo.z + 2 * kMargin) / kCell) + 1;
    field.heights.assign(static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.depth), 0.0f);
    GameObject& ground = course.CreateChild("Ground");
    // The grid extends from its low corner, not its centre, hence the shift by one margin. Object
    // and samples are both at 0, so the ground is the plane y = 0 whatever heights the description
    // holds.
    ground.transform().SetPosition({lo.x - kMargin, 0, lo.z - kMargin});
    ground.AddComponent<TerrainCollider>().heightField = std::move(field);
}

// Fills `level` with pointers to the objects made here, but leaves FallOutHeight alone; that is
// written later, and only for the played course.
GatesController& BuildCourse(GameObject& parent, const LevelDescription& d, LevelInfo& level) {
    GameObject& course = parent.CreateChild(d.name);
    auto& gates = course.AddComponent<GatesController>();
    GameObject& start = course.CreateChild("Start");
    start.transform().SetPosition(d.start.position);
    start.transform().SetEulerAngles(d.start.eulerAngles);

    // Gates are appended in the description's order, which is thus their order in the
    // GatesController. Names and shown numbers count from 1: checkpoints[0] becomes "CheckPoint1"
    // with "ResetPoint1".
    for (std::size_t i = 0; i < d.checkpoints.size(); ++i) {
        const LevelCheckpoint& c = d.checkpoints[i];
        GameObject& cp = course.CreateChild("CheckPoint" + std::to_string(i + 1));
        cp.transform().SetPosition(c.trigger.position);
        cp.transform().SetEulerAngles(c.trigger.eulerAngles);
        auto& trigger = cp.AddComponent<BoxCollider>();
        trigger.size = c.trigger.size;
        trigger.isTrigger = true;
        auto& checkpoint = cp.AddComponent<CheckPointsController>();
        Text& number = cp.CreateChild("Number").AddComponent<Text>();
        number.text = std::to_string(i + 1);
        checkpoint.CpNo = &number;
        // A child of the course rather than of the gate, so switching the gate off or moving it
        // leaves the reset pose as it was.
        GameObject& reset = course.CreateChild("ResetPoint" + std::to_string(i + 1));
        reset.transform().SetPosition(c.reset.position);
        reset.transform().SetEulerAngles(c.reset.eulerAngles);
        checkpoint.VehiclePos = &reset;
        gates.Gates.push_back(&cp);
    }
    for (std::size_t i = 0; i < d.cones.size(); ++i) {
        GameObject& cone = course.CreateChild("Cone" + std::to_string(i + 1));
        cone.SetTag("CheckPoint");
        cone.transform().SetPosition(d.cones[i]);
        // Unlike the gates' boxes this one is no trigger, and the cone has a body, so a vehicle
        // hits it and can knock it away.
        cone.AddComponent<BoxCollider>().size = {0.4f, 0.8f, 0.4f};
        cone.AddComponent<Rigidbody>().mass = 2;
        // As a child of the cone, the mark travels with it when it is knocked about.
        GameObject& mark = cone.CreateChild("Cross");
        mark.transform().SetLocalPosition({0, 1.2f, 0});
        cone.AddComponent<Cross>().CrossObj = &mark;
    }
    GameObject& finish = course.CreateChild("Finish");
    finish.SetTag("Finish");
    finish.transform().SetPosition(d.finish.position);
    finish.transform().SetEulerAngles(d.finish.eulerAngles);
    auto& finishTrigger = finish.AddComponent<BoxCollider>();
    finishTrigger.size = d.finish.size;
    finishTrigger.isTrigger = true;
    GameObject& effects = finish.CreateChild("VictoryEffects");
    effects.SetActive(false);
    gates.VictoryEffects.push_back(&effects);

    level.LevelObject = &course;
    level.PlayerStartPosition = &start;
    level.LevelTime = d.LevelTime;
    level.LevelReward = d.LevelReward;
    level.gateController = &gates;
    // This holds for the played course too: its land is added while it is switched off, and
    // building leaves no course active.
    course.SetActive(false);
    return gates;
}

void BuildUi(Scene& scene, GameplayController& gp, Timer& timer) {
    const Ref<GameplayController> c(&gp);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();

    GameObject& ui = Panel(canvas, "GameplayUI");
    BuildCountdownReadout(ui, gp, timer);
    IconButton(ui, "PauseButton", HudControl::Pause, {1, 1}, {-130, -50})
        .onClick.AddListener(On(c, &GameplayController::PauseButtonPressed));
    IconButton(ui, "ResetButton", HudControl::Reset, {1, 1}, {-130, -130})
        .onClick.AddListener(On(c, &GameplayController::ResetButtonPressed));
    gp.ResetHint = &BuildResetHint(ui);
    // The brake must exist, under this very name and with its trigger, before BuildDrivingHud
    // runs: that looks for "BrakeButton" among the children and skips the reverse listeners
    // without a word if it is not found.
    GameObject& brake = ui.CreateChild("BrakeButton");
    Place(brake, {1, 0}, {-330, 90}, {160, 110});
    auto& pedal = HeldControl(brake, HudControl::BrakePedal);
    // One press of this pedal runs three listeners: HeldControl's swap of the look, this call on
    // the controller, and SetReverse, which BuildDrivingHud adds.
    pedal.pointerDown.AddListener([c] {
        if (c) c->BrakesApplied(true);
    });
    pedal.pointerUp.AddListener([c] {
        if (c) c->BrakesApplied(false);
    });
    BuildDrivingHud(ui);
    gp.GameplayUI = &ui;

    BuildGameplayScreens(canvas, gp);
}

void BuildGameplay(Scene& scene) {
    Scene::BuildScope build(scene);
    EnsureClickSound();
    GameObject& root = scene.CreateObject("Gameplay");
    auto& gp = root.AddComponent<GameplayController>();
    auto& screens = root.AddComponent<GameplayScreensHandler>();
    root.AddComponent<GamePlaySceneBackHandler>().ExitDialogue = GameplayExitDialogue();
    auto& sound = root.AddComponent<SoundController>();
    SetInterfaceSounds(sound);
    sound.GameWinAudioClip = AudioClips::Win();
    sound.GameLoseAudioClip = AudioClips::Lose();
    sound.ResetAudioClip = AudioClips::Reset();
    gp.sound = &sound;
    gp.bgMusic = &AddMusic(root);
    // The countdown and the controller point at each other, and BuildUi later gives the same timer
    // its clock text and hurry warning.
    auto& timer = root.CreateChild("Countdown").AddComponent<Timer>();
    timer.gpController = &gp;
    gp.timer = &timer;

    GameObject& camera = scene.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    camera.AddComponent<AudioListener>();
    camera.AddComponent<BlurEffect>();
    camera.AddComponent<CamSmoothFollow>();
    gp.MainCamera = &camera;

    GameObject& finishCamera = scene.CreateObject("SecondaryCamera");
    finishCamera.AddComponent<Camera>().depth = 1;
    finishCamera.AddComponent<BlurEffect>().SetEnabled(false);

    GameObject& levels = scene.CreateObject("Levels");
    const auto& descriptions = LevelData::Shared();
    const std::size_t played = StoredIndex::Read("SelectedLevel", descriptions.size(), false);
    // Stays null if no index matches `played`, for instance when there are no descriptions;
    // BuildGameplayEnvironment accepts that.
    GameObject* playedLand = nullptr;
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        LevelInfo level;
        BuildCourse(levels, descriptions[i], level);
        if (i == played)
            playedLand = &DressPlayedCourse(scene, *level.LevelObject, static_cast<int>(i), level.FallOutHeight);
        else BuildCourseGround(*level.LevelObject, descriptions[i]);
        // Appended last because `level` is a local that is copied: a FallOutHeight written after
        // this would be lost. The entries keep the descriptions' order, so levels[i] belongs to
        // descriptions[i].
        gp.levels.push_back(level);
    }
    BuildGameplayVehicles(scene, gp, finishCamera);
    BuildGameplayEnvironment(scene, camera, gp, playedLand, static_cast<int>(played),
                             static_cast<int>(descriptions.size()));
    BuildGameplayLevelSounds(scene, gp, static_cast<int>(played));
    finishCamera.AddComponent<FinishCameraRig>().gameplay = &gp;

    // Must come before the ghost, the camera rigs and the tutorial, since it sets gp.GameplayUI.
    // Without that the ghost would get no split read-out, and the other two dereference it
    // unchecked.
    BuildUi(scene, gp, timer);
    BuildGameplayGhost(scene, gp);
    BuildRandomCardScreen(scene, screens, static_cast<int>(played));
    BuildGameplayCameraRigs(scene, gp, camera, *gp.GameplayUI);
    auto& smoke = root.AddComponent<DamageSmokeLink>();
    smoke.gameplay = &gp;
    // The DamageManager sits on the damage read-out that BuildUi creates, so this search has to
    // follow it.
    smoke.damage = DamageManager::FindIn(scene);
    if (TutorialWanted(static_cast<int>(played), static_cast<int>(descriptions.size())))
        BuildGameplayTutorial(*gp.GameplayUI, gp, timer);
}

}  // namespace

// Only the function is stored here; the objects are made when the builder runs, and each run reads
// the selected level afresh.
void RegisterGameplayScene() { SceneRegistry::Add("Gameplay", BuildGameplay); }

}  // namespace bc::scenes
