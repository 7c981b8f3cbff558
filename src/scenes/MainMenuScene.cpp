#include "scenes/MainMenuScene.h"

#include "ads/AdInitializer.h"
#include "levelplay/LevelData.h"
#include "menus/QORNApplication.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

// Does what the level-selection panel will do: publishes the number of
// levels, makes the first one playable, and starts the highest playable one.
class StandInLevelPick : public Component {
public:
    void Start() override {
        const int total = static_cast<int>(LevelData::Shared().size());
        PlayerPrefs::SetInt("TotalLevels", total);
        if (PlayerPrefs::GetInt("UnlockedLevelsCount") < 1) PlayerPrefs::SetInt("UnlockedLevelsCount", 1);
    }

    void Play() {
        const int total = PlayerPrefs::GetInt("TotalLevels");
        int level = PlayerPrefs::GetInt("UnlockedLevelsCount") - 1;
        if (level > total - 1) level = total - 1;
        if (level < 0) level = 0;
        PlayerPrefs::SetInt("SelectedLevel", level);
        AdInitializer::ShowStartButtonPressAdd();
        QORNApplication::LoadLevel("Gameplay");
    }
};

void BuildMainMenu(Scene& scene) {
    Scene::BuildScope build(scene);
    scene.CreateObject("MainCamera").AddComponent<Camera>();
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto& pick = canvas.AddComponent<StandInLevelPick>();
    Ref<StandInLevelPick> picker(&pick);

    GameObject& title = canvas.CreateChild("Title");
    auto& titleRect = title.AddComponent<RectTransform>();
    titleRect.anchoredPosition = {0, 120};
    titleRect.sizeDelta = {800, 80};
    Text& titleText = title.AddComponent<Text>();
    titleText.text = "backcountry";
    titleText.fontSize = 56;
    titleText.alignment = TextAnchor::MiddleCenter;

    GameObject& play = canvas.CreateChild("PlayButton");
    auto& rect = play.AddComponent<RectTransform>();
    rect.sizeDelta = {260, 80};
    play.AddComponent<Image>().color = Color{0.15f, 0.4f, 0.15f, 1};
    play.AddComponent<Button>().onClick.AddListener([picker] {
        if (picker) picker->Play();
    });
    Caption(play, "Play", 36);
}

}  // namespace

void RegisterMainMenuScene() { SceneRegistry::Add("MainMenu", BuildMainMenu); }

}  // namespace bc::scenes
