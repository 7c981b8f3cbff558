/*
 * Registers the "MainMenu" scene with a function that builds it from nothing. The function first
 * puts the menu's managers, settings and sound components on one root object, then makes the
 * backdrop with its camera, then the canvas and its panels, and last the rewards and notices.
 * Later steps use what earlier ones stored in the manager, so the order has to be kept.
 */
#include "scenes/MainMenuScene.h"

#include "levelplay/LevelData.h"
#include "menus/MainMenuBackHandler.h"
#include "menus/MainMenuButtons.h"
#include "menus/MainMenuHandler.h"
#include "menus/MainMenuManager.h"
#include "menus/QORNGameplaySettings.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "progress/ApplyStoredSettings.h"
#include "progress/FullScreenOption.h"
#include "progress/QuietUnderAds.h"
#include "progress/SoundController.h"
#include "rewards/DailyRewardsHandler.h"
#include "scenes/DailyRewardDialogue.h"
#include "scenes/FrameworkDialogues.h"
#include "scenes/MainMenuBackdrop.h"
#include "scenes/MainMenuPanels.h"
#include "scenes/SceneSounds.h"
#include "scenes/VideoCoinsShow.h"
#include "scenes/WatchVideoPanel.h"

namespace bc::scenes {
namespace {

void BuildMainMenu(Scene& scene) {
    // Needs its name: a nameless scope would end on this line instead of lasting for the whole
    // build.
    Scene::BuildScope build(scene);
    EnsureClickSound();
    GameObject& root = scene.CreateObject("Menu");
    root.AddComponent<ApplyStoredSettings>();
    auto& manager = root.AddComponent<MainMenuManager>();
    auto& buttons = root.AddComponent<MainMenuButtons>();
    auto& back = root.AddComponent<MainMenuBackHandler>();
    // Only the template is stored; no exit dialogue exists yet.
    back.ExitDialogue = MainMenuExitDialogue();
    root.AddComponent<MainMenuHandler>();
    root.AddComponent<FullScreenOption>();
    auto& sound = root.AddComponent<SoundController>();
    SetInterfaceSounds(sound);
    manager.sound = &sound;
    AudioSource& music = AddMusic(root);
    WeatherSounds& weather = AddWeatherSounds(root.CreateChild("WeatherSounds"));  // the showroom's rain and snow
    root.AddComponent<QuietUnderAds>().sources = {&music, weather.rain, weather.wind};

    // Set before the panels, because BuildGaragePanel passes this camera on.
    manager.MainCamera = &BuildMenuBackdrop(scene);

    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    const MenuHandlers handlers{manager, buttons, back};
    // Stays first among the panels, since the garage, settings and rate-us builders use its
    // results.
    BuildMainPanel(canvas, handlers);
    BuildGaragePanel(canvas, handlers);
    BuildLevelPanel(canvas, handlers, static_cast<int>(LevelData::Shared().size()));
    BuildSettingsPanel(canvas, handlers);
    BuildRateUsDialogue(canvas, handlers);

    // The once-a-run daily-reward check, over the menu.
    // On its own object: with the feature off the handler removes its object.
    auto& daily = scene.CreateObject("DailyRewards").AddComponent<DailyRewardsHandler>();
    daily.DailyRewardDialogueTemplate = DailyRewardDialogue();
    daily.DaysInCycle = DailyRewardDays();
    // The setting is read once, while building, so a later change does not add or remove the
    // button.
    if (QORNGameplaySettings::getDailyRewardsAllowed()) AddDailyRewardButton(canvas, daily);
    AddWatchVideoPanel(canvas);
    AddVideoCoinsShow(canvas);
    AddRatingAndNotices(scene);
}

}  // namespace

void RegisterMainMenuScene() { SceneRegistry::Add("MainMenu", BuildMainMenu); }

}  // namespace bc::scenes
