/*
 * Fills the house ad list in one pass: courses and vehicles alternate, and the daily reward closes
 * it. Every ad pairs a picture and texts with an action. The actions look up the engine, the menu
 * and the unlocked levels when they run, so progress made after registration counts.
 */
#include "scenes/HouseAdsContent.h"

#include <array>
#include <string>
#include <vector>

#include "ads/HouseAds.h"
#include "levelplay/LevelData.h"
#include "menus/LevelProgress.h"
#include "menus/MainMenuManager.h"
#include "menus/QORNApplication.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/HudSprites.h"
#include "scenes/LevelCards.h"
#include "scenes/dressing/EnvironmentLook.h"

namespace bc::scenes {
namespace {

// Indexed by environment number, so the order must follow the environments' own.
constexpr std::array<const char*, 4> kLandscapeWords{"through the forest", "across the snow", "over the dirt hills",
                                                     "down the canyon"};

struct VehiclePitch {
    const char* headline;
    int course;  // whose picture sets the scene
};
constexpr std::array<VehiclePitch, 4> kVehicles{{
    {"The Ridgeback: nimble on every trail", 0},
    {"The Mule: six wheels for the steepest climbs", 4},
    {"The Badger: low, wide and hard to tip", 7},
    {"The Ox: heavy enough to push through anything", 10},
}};

// The garage: the menu's own panel when it is up, else the menu opens on it.
void OpenGarage() {
    if (Engine* engine = Engine::TryCurrent())
        if (auto* menu = engine->activeScene().FindObjectOfType<MainMenuManager>()) {
            menu->PlayButtonClick();
            return;
        }
    // Set before the load; being static, it outlives the scene change.
    MainMenuManager::OpenGarageAtStart = true;
    QORNApplication::LoadLevel("MainMenu");
}

// The course itself once it is open, the level screen until then.
void OpenCourse(int level) {
    const int total = int(LevelData::Shared().size());
    // `level` is 0-based: with 3 levels unlocked, 0 to 2 start at once and 3 leads to the level
    // screen.
    if (level < LevelProgress::UnlockedLevels(total)) {
        PlayerPrefs::SetInt("SelectedLevel", level);
        QORNApplication::LoadLevel("Gameplay");
    } else {
        QORNApplication::LoadLevel("LevelSelection");
    }
}

}  // namespace

void RegisterHouseAds() {
    std::vector<HouseAd> ads;
    const int courses = int(LevelData::Shared().size());
    // 12 courses give indices 1, 4, 7 and 10; with fewer than two, the reward ad stands alone.
    for (int level = 1; level < courses; level += 3) {
        const int environment = EnvironmentForLevel(level);
        const char* where = kLandscapeWords[std::size_t(environment) % kLandscapeWords.size()];
        ads.push_back({LevelPicture(level), "Course " + std::to_string(level + 1) + ": race the clock " + where,
                       "Play course " + std::to_string(level + 1), [level] { OpenCourse(level); }, true});
        // The course just pushed makes the size 1, 3, 5, 7, and halving gives 0, 1, 2, 3, so the
        // vehicles take turns in table order.
        const VehiclePitch& vehicle = kVehicles[ads.size() / 2 % kVehicles.size()];
        ads.push_back({LevelPicture(vehicle.course), vehicle.headline, "Open the garage", OpenGarage, true});
    }
    ads.push_back({CoinSprite(256), "A daily reward waits: come back every day for more coins", "Claim it",
                   [] { QORNApplication::LoadLevel("MainMenu"); }});
    HouseAds::Set(std::move(ads));
}

}  // namespace bc::scenes
