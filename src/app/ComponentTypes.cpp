/*
 * Lets a component type be picked by text at run time. A fixed table pairs each name with a test
 * that asks an object whether it holds a component of that type; Find hands out the test, and
 * NamesList joins the names. Both read the same table, so the names in a message are exactly those
 * a lookup accepts. The table is built on first use and does not change afterwards, so the
 * pointers Find returns stay good. The long list of includes is there because each row
 * instantiates code for a real type.
 */
#include "app/ComponentTypes.h"

#include <utility>
#include <vector>

#include "ads/InformationDialogueCheck.h"
#include "ads/InformationDialogueHandler.h"
#include "ads/PrivacyPolicyCheck.h"
#include "ads/PrivacyPolicyHandler.h"
#include "ads/RatingDialogueHandler.h"
#include "ads/RatingSystem.h"
#include "ads/UpdateDialogueHandler.h"
#include "ads/UpdateDialogueShowTest.h"
#include "cameras/RG_RotateAround.h"
#include "ghosts/GhostRacer.h"
#include "ghosts/GhostRecorder.h"
#include "levelplay/ExitButtonGameplayHandler.h"
#include "levelplay/GameplayController.h"
#include "levelplay/TutorialCompleteTests.h"
#include "levelplay/TutorialManager.h"
#include "menus/ASyncSceneLoader.h"
#include "menus/BackHandler.h"
#include "menus/ExitButtonMainMenuHandler.h"
#include "menus/LevelCardStars.h"
#include "menus/LevelSelection.h"
#include "menus/LevelSelectionButton.h"
#include "menus/LoadingAnimationSelector.h"
#include "menus/MainMenuBackHandler.h"
#include "menus/MainMenuButtons.h"
#include "menus/MainMenuHandler.h"
#include "menus/MainMenuManager.h"
#include "menus/PersistentSingleton.h"
#include "menus/QORNStartLoading.h"
#include "menus/ScreenShotScript.h"
#include "menus/SelectionSceneButtons.h"
#include "menus/SelectionScreenBackHandler.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/kits/MoveInAnimation.h"
#include "platform/render/BlurEffect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progress/ApplyStoredSettings.h"
#include "progress/ButtonClickSound.h"
#include "progress/CoinsDiamondsDisplayCount.h"
#include "progress/FullScreenOption.h"
#include "progress/MixerLevelSetting.h"
#include "progress/QualitySettingsDropDown.h"
#include "progress/QuietUnderAds.h"
#include "progress/SettingsController.h"
#include "progress/SoundController.h"
#include "rewards/DailyRewardDialogueHandler.h"
#include "rewards/DailyRewardsHandler.h"
#include "rewards/RandomCardGiftGenerator.h"
#include "rewards/VideoCoinsArrival.h"
#include "rewards/WatchVideoGetCoins.h"
#include "vehicle/OffroadCarController.h"

namespace bc::ComponentTypes {
namespace {

struct Entry {
    // A view that owns nothing: the rows pass string literals, which live as long as the program.
    // A name built in a temporary string would be left dangling.
    std::string_view name;
    Test test;
};

// Makes one row. The compiler checks T, but nothing ties it to the text, so when a class is
// renamed the string has to be changed by hand to keep the two alike.
template <class T>
Entry Type(std::string_view name) {
    // The lambda captures nothing, as T is fixed for each instantiation. Each one has a type of
    // its own, and std::function is what lets them share one vector.
    return {name, [](const GameObject& o) { return o.GetComponent<T>() != nullptr; }};
}

const std::vector<Entry>& Table() {
    // A new type needs its header included above and a row here. The order of the rows is the
    // order NamesList prints, and if a name stood here twice, Find would return the first. As a
    // static local the table is ready whenever it is first asked for, whatever the order in which
    // other files set up their statics.
    static const std::vector<Entry> table = {
        Type<QORNStartLoading>("QORNStartLoading"),
        Type<MainMenuManager>("MainMenuManager"),
        Type<MainMenuButtons>("MainMenuButtons"),
        Type<MainMenuBackHandler>("MainMenuBackHandler"),
        Type<ExitButtonMainMenuHandler>("ExitButtonMainMenuHandler"),
        Type<ExitButtonGameplayHandler>("ExitButtonGameplayHandler"),
        Type<MainMenuHandler>("MainMenuHandler"),
        Type<LoadingAnimationSelector>("LoadingAnimationSelector"),
        Type<BackHandler>("BackHandler"),
        Type<ScreenShotScript>("ScreenShotScript"),
        Type<PersistentSingleton>("PersistentSingleton"),
        Type<SelectionScreenBackHandler>("SelectionScreenBackHandler"),
        Type<LevelSelection>("LevelSelection"),
        Type<LevelSelectionButton>("LevelSelectionButton"),
        Type<LevelCardStars>("LevelCardStars"),
        Type<SelectionSceneButtons>("SelectionSceneButtons"),
        Type<ASyncSceneLoader>("ASyncSceneLoader"),
        Type<SettingsController>("SettingsController"),
        Type<BackgroundMusicVolume>("BackgroundMusicVolume"),
        Type<EffectsVolume>("EffectsVolume"),
        Type<QualitySettingsDropDown>("QualitySettingsDropDown"),
        Type<ButtonClickSound>("ButtonClickSound"),
        Type<FullScreenOption>("FullScreenOption"),
        Type<ApplyStoredSettings>("ApplyStoredSettings"),
        Type<QuietUnderAds>("QuietUnderAds"),
        Type<SoundController>("SoundController"),
        Type<CoinsDiamondsDisplayCount>("CoinsDiamondsDisplayCount"),
        Type<MoveInAnimation>("MoveInAnimation"),
        Type<RG_RotateAround>("RG_RotateAround"),
        Type<GameplayController>("GameplayController"),
        Type<GhostRecorder>("GhostRecorder"),
        Type<GhostRacer>("GhostRacer"),
        Type<TutorialManager>("TutorialManager"),
        Type<TutorialCompleteTests>("TutorialCompleteTests"),
        Type<OffroadCarController>("OffroadCarController"),
        Type<DailyRewardsHandler>("DailyRewardsHandler"),
        Type<DailyRewardDialogueHandler>("DailyRewardDialogueHandler"),
        Type<RandomCardGiftGenerator>("RandomCardGiftGenerator"),
        Type<VideoCoinsArrival>("VideoCoinsArrival"),
        Type<WatchVideoGetCoins>("WatchVideoGetCoins"),
        Type<RatingSystem>("RatingSystem"),
        Type<RatingDialogueHandler>("RatingDialogueHandler"),
        Type<InformationDialogueCheck>("InformationDialogueCheck"),
        Type<InformationDialogueHandler>("InformationDialogueHandler"),
        Type<PrivacyPolicyCheck>("PrivacyPolicyCheck"),
        Type<PrivacyPolicyHandler>("PrivacyPolicyHandler"),
        Type<UpdateDialogueShowTest>("UpdateDialogueShowTest"),
        Type<UpdateDialogueHandler>("UpdateDialogueHandler"),
        Type<Camera>("Camera"),
        Type<BlurEffect>("BlurEffect"),
        Type<AudioSource>("AudioSource"),
        Type<AudioListener>("AudioListener"),
        Type<Canvas>("Canvas"),
        Type<Button>("Button"),
        Type<Image>("Image"),
        Type<Text>("Text"),
        Type<Slider>("Slider"),
        Type<Dropdown>("Dropdown"),
        Type<Toggle>("Toggle"),
    };
    // Handed out by reference: with a copy, Find would return a pointer into a vector that is
    // already gone.
    return table;
}

}  // namespace

// The match is exact and case-sensitive, so "camera" does not find "Camera". Check for null before
// calling the test. The loop variable must stay a reference, because the address returned has to
// be that of the table's own entry.
const Test* Find(std::string_view name) {
    for (const Entry& e : Table())
        if (e.name == name) return &e.test;
    return nullptr;
}

// Joins the names anew on each call, in table order.
std::string NamesList() {
    std::string list;
    for (const Entry& e : Table()) {
        // The separator goes before each name but the first, giving "QORNStartLoading,
        // MainMenuManager, ..." with no comma at the end.
        if (!list.empty()) list += ", ";
        list += e.name;
    }
    return list;
}

}  // namespace bc::ComponentTypes
