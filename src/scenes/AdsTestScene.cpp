/*
 * Builds a canvas of buttons from two tables of static ad calls, adds a text line that polls the
 * ad layer, and registers the builder under the scene's name. Each table row carries an object
 * name, a caption and a plain function pointer, so a click handler needs only a copy of that
 * pointer. The buttons and the text line pass nothing to each other: both go to the ad layer's
 * static state, so the effect of a press appears at the next refresh.
 */
#include "scenes/AdsTestScene.h"

#include <array>
#include <string>

#include "ads/AdInitializer.h"
#include "ads/AdvertisementHandler.h"
#include "menus/BackHandler.h"
#include "menus/QORNApplication.h"
#include "platform/adsdk/AdNetworks.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "scenes/UiBuild.h"

namespace bc::scenes {
namespace {

// What the layer holds now, refreshed twice a second.
class AdsTestReadout : public Component {
public:
    Ref<Text> text;
    // InvokeRepeating asks for Refresh by this string, so the two must be changed together.
    BC_MESSAGES(AdsTestReadout, {"Refresh", &AdsTestReadout::Refresh})
    void Start() override { InvokeRepeating("Refresh", 0, 0.5f); }
    void Refresh() {
        Text* t = text.get();
        if (!t) return;
        // Both times are cut to whole numbers, so 12.9 shows as 12.
        std::string line = std::string("initialized ") + (AdInitializer::initialized ? "yes" : "no") + "   LastTime " +
            std::to_string(int(AdInitializer::LastTime)) + "   now " + std::to_string(int(Time::time())) + "   shown " +
            std::to_string(AdInitializer::InterstitialsShown.size()) + "\nready:";
        // A role for which ByRole gives null is left out, just like one with nothing loaded.
        for (const char* role : AdNetworks::kRoles)
            if (StandInNetwork* n = AdNetworks::ByRole(role); n && n->IsLoaded()) line += std::string(" ") + role;
        t->text = line;
    }
};

struct Moment {
    const char* name;
    const char* caption;
    void (*run)();
};

// The size is written out: an eleventh row won't compile until it is raised, and a size above the
// row count would leave entries whose run is null.
constexpr std::array<Moment, 10> kMoments = {{
    {"GameStartButton", "Game start", &AdInitializer::ShowGameStartedAdd},
    {"PlayButtonPressButton", "Play pressed", &AdInitializer::ShowStartButtonPressAdd},
    {"SelectionSceneButton", "Selection", &AdInitializer::ShowSelectionScreenEntredAd},
    {"GameplayStartButton", "Level start", &AdInitializer::ShowGamePlayStartAdd},
    {"GamePauseButton", "Pause", &AdInitializer::ShowGamePausedAdd},
    {"GameCompleteButton", "Complete", &AdInitializer::ShowGameCompleteScreenAdd},
    {"GameFailButton", "Fail", &AdInitializer::ShowGameFaillScreenAdd},
    {"GameplayHomeButton", "Home", &AdInitializer::ShowBackToMainMenuScreenAdd},
    {"MainMenuExitButton", "Menu exit", &AdInitializer::ShowMainMenuExitDialogueAdd},
    {"GameplayExitButton", "Level exit", &AdInitializer::ShowGameplayExitDialogueAdd},
}};

constexpr std::array<Moment, 6> kNetworks = {{
    {"DisplayNetworkButton", "Display", &AdInitializer::ShowDisplayNetworkInterstitial},
    {"MoreAppsNetworkButton", "More apps", &AdInitializer::ShowMoreAppsNetworkAd},
    {"VideoNetworkButton", "Video", &AdInitializer::ShowVideoNetworkAd},
    {"BannerNetworkButton", "Banner net", &AdInitializer::ShowBannerNetworkInterstitial},
    {"ZoneVideoNetworkButton", "Zone video", &AdInitializer::ShowZoneVideoNetworkAd},
    {"PlacementVideoNetworkButton", "Placement", &AdInitializer::ShowPlacementVideoNetworkAd},
}};

void Build(Scene& scene) {
    Scene::BuildScope build(scene);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    // The back key leaves the test screen straight for the menu, banner up.
    canvas.AddComponent<BackHandler>();
    Label(canvas, "Title", "Advertising test", kTop, {0, -60}, 40);
    for (std::size_t i = 0; i < kMoments.size(); ++i) {
        const Moment m = kMoments[i];
        // Five to a row: index 7 is column 2 of row 1, so x = (2 - 2) * 230 = 0 and y = 150 - 90 =
        // 60. The division by 5 is done on integers, before the cast.
        const float x = (float(i % 5) - 2) * 230;
        const float y = 150 - float(i / 5) * 90;
        ActionButton(canvas, m.name, m.caption, kCentre, {x, y}, [run = m.run] { run(); });
    }
    for (std::size_t i = 0; i < kNetworks.size(); ++i) {
        const Moment m = kNetworks[i];
        // Three to a row, below the moments: index 5 is column 2 of row 1, so x = 230 and y = -40
        // - 90 = -130.
        const float x = (float(i % 3) - 1) * 230;
        const float y = -40 - float(i / 3) * 90;
        ActionButton(canvas, m.name, m.caption, kCentre, {x, y}, [run = m.run] {
            // Set back before each call, so the chosen network starts from index 0 and not from
            // what an earlier call left.
            AdInitializer::CurrentFailureIndex = 0;
            run();
        });
    }
    ActionButton(canvas, "BannerShowButton", "Banner on", kCentre, {-350, -260},
                 [] { AdInitializer::ShowBannerView(); });
    ActionButton(canvas, "BannerHideButton", "Banner off", kCentre, {-120, -260},
                 [] { AdInitializer::HideBannerView(); });
    ActionButton(canvas, "BackButton", "Back", kCentre, {350, -260}, [] { QORNApplication::LoadLevel("MainMenu"); });
    Text& readout = Label(canvas, "Readout", "", kCentre, {0, -340}, 22);
    canvas.AddComponent<AdsTestReadout>().text = &readout;
    GameObject& marker = canvas.CreateChild("IconAdPosition");
    // Anchored to the upper left corner, 110 in and 150 down.
    Place(marker, {0, 1}, {110, -150}, {128, 128});
}

}  // namespace

void RegisterAdsTestScene() { SceneRegistry::Add("AdsTestScene", Build); }

}  // namespace bc::scenes
