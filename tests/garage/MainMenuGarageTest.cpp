// The garage's lock display and stepping on a small scene of vehicle
// objects with their locks.
#include <gtest/gtest.h>

#include <string>

#include "garage/LockController.h"
#include "garage/MainMenuGarage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

// Builds a garage by hand and drives it through its click methods. A test stores its preferences
// first, then calls Build(), then runs frames, and only after that clicks, so the garage has
// started up with everything in place.
class MainMenuGarageTest : public test::StoreEngineTest {
protected:
    // A free vehicle 0 and a second needing `levelRequired`.
    MainMenuGarage& Build(int levelRequired, int adsRequired = 7) {
        Scene& scene = engine.activeScene();
        // Lasts until Build() returns, so it spans the creation of every object and the filling in
        // of every field below.
        Scene::BuildScope build(scene);
        GameObject& ui = scene.CreateObject("Ui");
        auto make = [&](const char* name) { return &ui.CreateChild(name); };
        auto& g = scene.CreateObject("Garage").AddComponent<MainMenuGarage>();
        g.NextBtn = make("Next"), g.PrevBtn = make("Prev");
        g.PlayButton = make("Play"), g.LockButton = make("Lock"), g.VideoAdButton = make("Video");
        g.LevelRequiredText = &make("Required")->AddComponent<Text>();
        g.AdsRequiredText = &make("Ads")->AddComponent<Text>();
        g.LockNotice = make("Notice");
        g.LockNotice->SetActive(false);
        g.LockNoticeText = &g.LockNotice->AddComponent<Text>();
        for (int i = 0; i < 2; ++i) {
            GameObject& v = scene.CreateObject("Vehicle" + std::to_string(i));
            auto& lock = v.AddComponent<LockController>();
            lock.prefix = "VehicleLock";
            lock.id = i;
            // Vehicle 0 stays free whatever the test asks for; only vehicle 1 takes the
            // requirement.
            lock.LevelRequired = i == 0 ? 0 : levelRequired;
            lock.AdsRequired = adsRequired;
            // Both start switched off, so a vehicle found on later was put there by the garage.
            v.SetActive(false);
            g.Vehicles.emplace_back(&v);
        }
        return g;
    }
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60);
    }
};

// One requirement for vehicle 1 and what the garage must show after stepping to it, with 2 of 12
// levels unlocked.
struct LockCase {
    const char* name;
    int levelRequired;
    // Both texts are expected to be empty once the vehicle is unlocked. The second counts ads
    // watched against ads needed, so "0/7" comes from Build()'s default of 7.
    std::string required, ads;
    bool play, video;
    std::string notice;  // what the padlock's press says; empty: no notice
};

class GarageLockDisplayTest : public MainMenuGarageTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(GarageLockDisplayTest, ShowsWhatUnlocksTheVehicle) {
    const LockCase c = GetParam();
    PlayerPrefs::SetInt("TotalLevels", 12);
    PlayerPrefs::SetInt("UnlockedLevelsCount", 2);
    MainMenuGarage& g = Build(c.levelRequired);
    Frames();
    g.Nextclick();
    EXPECT_EQ(g.LevelRequiredText->text, c.required);
    EXPECT_EQ(g.AdsRequiredText->text, c.ads);
    EXPECT_EQ(g.PlayButton->activeSelf(), c.play);
    EXPECT_EQ(g.LockButton->activeSelf(), !c.play);
    EXPECT_EQ(g.VideoAdButton->activeSelf(), c.video);
    // Stepping to a locked vehicle shows it without choosing it: the stored choice reads 0 until
    // the vehicle can be driven, and 1 when it can.
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicleNum"), c.play ? 1 : 0);
    EXPECT_TRUE(g.Vehicles[1]->activeSelf());
    EXPECT_FALSE(g.Vehicles[0]->activeSelf());
    // Called directly even in the unlocked case, where the button itself is hidden; there the
    // press must bring up no notice.
    g.LockButtonPressed();
    EXPECT_EQ(g.LockNotice->activeSelf(), !c.notice.empty());
    if (!c.notice.empty()) {
        EXPECT_EQ(g.LockNoticeText->text, c.notice);
        EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicleNum"), 0) << "the padlock selects nothing";
    }
}

// The three requirements fall on each side of the two stored counts. 15 is more than the 12 levels
// that exist, so no level is named and no video is offered; 5 exists but is not reached with 2
// unlocked; 2 is just met.
INSTANTIATE_TEST_SUITE_P(
    Locks, GarageLockDisplayTest,
    ::testing::Values(LockCase{"ComingSoon", 15, "Coming Soon", "0/7", false, false, "Coming Soon"},
                      LockCase{"NeedsLevel5", 5, "Level 5 Required", "0/7", false, true, "Unlock level 5 to drive it"},
                      LockCase{"Unlocked", 2, "", "", true, false, ""}),
    [](const ::testing::TestParamInfo<LockCase>& p) { return p.param.name; });

TEST_F(MainMenuGarageTest, BeforeTheStoreKnowsTheLevelCountTheGameDoes) {
    MainMenuGarage& g = Build(5);
    // The store has no level total in this test, so this field has to supply it: 5 is within 12,
    // and the level is named. Taking the missing total as 0 would put every requirement out of
    // reach.
    g.LevelCount = 12;
    Frames();
    g.Nextclick();
    EXPECT_EQ(g.LevelRequiredText->text, "Level 5 Required") << "not \"Coming Soon\" on a fresh install";
    EXPECT_TRUE(g.VideoAdButton->activeSelf());
}

TEST_F(MainMenuGarageTest, SteppingStopsAtTheEndsAndShowsTheOtherButton) {
    // With a requirement of 0 both vehicles are free, so locks play no part in the stepping.
    MainMenuGarage& g = Build(0);
    Frames();
    EXPECT_EQ(g.VehicleIndex, 0) << "no stored choice opens on vehicle 0";
    EXPECT_FALSE(g.PrevBtn->activeSelf());
    g.Nextclick();
    // Already on the last vehicle: this click must neither run past the list nor wrap round to 0.
    // The second PrevClick() below checks the same at the other end.
    g.Nextclick();
    EXPECT_EQ(g.VehicleIndex, 1);
    EXPECT_FALSE(g.NextBtn->activeSelf());
    EXPECT_TRUE(g.PrevBtn->activeSelf());
    g.PrevClick();
    g.PrevClick();
    EXPECT_EQ(g.VehicleIndex, 0);
    EXPECT_TRUE(g.NextBtn->activeSelf());
    EXPECT_FALSE(g.PrevBtn->activeSelf());
}

// Not on the last vehicle, which may be locked: on the first, the free one.
TEST_F(MainMenuGarageTest, AStoredChoiceOutsideTheListOpensOnTheFirstVehicle) {
    // Two vehicles make 0 and 1 the valid choices. It is stored before the garage is built,
    // because the garage takes its opening vehicle from the store.
    PlayerPrefs::SetInt("SelectedVehicleNum", 2);  // one past the end
    MainMenuGarage& g = Build(0);
    Frames();
    EXPECT_EQ(g.VehicleIndex, 0);
    EXPECT_TRUE(g.Vehicles[0]->activeSelf());
    EXPECT_FALSE(g.Vehicles[1]->activeSelf());
}

}  // namespace
}  // namespace bc
