#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "levelplay/CamSmoothFollow.h"
#include "levelplay/CheckPointsController.h"
#include "levelplay/GameplayController.h"
#include "levelplay/GatesController.h"
#include "levelplay/LevelData.h"
#include "levelplay/LevelSounds.h"
#include "menus/QORNGameplaySettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Vibration.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "scenes/AllScenes.h"
#include "support/FramePresser.h"
#include "vehicle/OffroadCarController.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(LevelDataTest, ShippedLevelsAreComplete) {
    std::string error;
    const auto levels = LevelData::ReadFile(LevelData::DefaultFile(), &error);
    ASSERT_EQ(levels.size(), 12u) << error;
    for (const LevelDescription& l : levels) {
        EXPECT_GT(l.LevelTime, 0) << l.name;
        EXPECT_GE(l.checkpoints.size(), 3u) << l.name;
        EXPECT_LE(l.cones.size(), 24u) << l.name;
    }
    EXPECT_FLOAT_EQ(levels[0].LevelTime, 5040.0f);
}

TEST(LevelDataTest, UnreadableOrIncompleteFilesGiveNoLevels) {
    std::string error;
    EXPECT_TRUE(LevelData::ReadFile("/nonexistent/levels.json", &error).empty());
    EXPECT_FALSE(error.empty());
}

using test::FramePresser;

class GameplaySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        PlayerPrefs::Bind(store.get());
        scenes::RegisterAll();
    }
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    bool Press(const char* path) {
        if (!presser) presser = &engine.persistentScene().CreateObject("Presser").AddComponent<FramePresser>();
        presser->path = path;
        presser->pressed = false;
        engine.Frame(kFrame);
        return presser->pressed;
    }
    GameplayController* gp() { return engine.FindObjectOfType<GameplayController>(); }
    // Loads the stored level and takes the objective screen away; null when
    // either fails.
    GameplayController* PlayStoredLevel() {
        if (!engine.LoadScene("Gameplay")) return nullptr;
        Run(1);
        return Press("Canvas/ObjectiveScreen/OkButton") ? gp() : nullptr;
    }
    GameplayController* PlayLevel(int level) {
        PlayerPrefs::SetInt("SelectedLevel", level);
        return PlayStoredLevel();
    }
    // Loads the level, drops the vehicle into its finish and waits for the result.
    bool FinishStoredLevel() {
        if (!PlayStoredLevel()) return false;
        GameplayController& c = *gp();
        Transform* finish = c.CurrentLevel()->LevelObject->transform().Find("Finish");
        if (!finish) return false;
        c.currentVehicle->transform().SetPosition(finish->position() - Vector3{0, 1.5f, 0});
        for (int i = 0; i < 300 && !c.LevelCompletePanel->activeSelf(); ++i) Run(1);
        TakeCardGift();
        return engine.activeScene().Find("Canvas/GameCompleteScreen")->activeSelf();
    }
    // On a level that ends with a card pick: picks the first card and goes
    // on to the complete screen. Returns the coins the card paid.
    int TakeCardGift() {
        GameObject* screen = engine.activeScene().Find("RandomCardScreen");
        GameObject* complete = engine.activeScene().Find("Canvas/GameCompleteScreen");
        // The pick comes once the result card has shown its stars.
        for (int i = 0; i < 300 && screen && !screen->activeSelf() && !complete->activeSelf(); ++i) Run(1);
        if (!screen || !screen->activeSelf()) return 0;
        const int before = PlayerPrefs::GetInt("TotalCoins");
        EXPECT_TRUE(Press("RandomCardScreen/Cards/Card1/Pick"));
        Run(40);
        EXPECT_TRUE(Press("RandomCardScreen/DoneButton"));
        return PlayerPrefs::GetInt("TotalCoins") - before;
    }

    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
    FramePresser* presser = nullptr;
};

// The level's world (engine, ambience, rain, wind) is heard while play goes
// on and silent while it stands still: the pause screen, a full-screen ad
// over the game (which silences the music too) and the result.
TEST_F(GameplaySceneTest, TheWorldIsSilentUnderPauseAdsAndTheResult) {
    GameplayController* c = PlayLevel(0);
    ASSERT_NE(c, nullptr);
    Run(5);
    AudioSource* engineSound = c->currentVehicle->GetComponentInChildren<OffroadCarController>()->engineSound.get();
    auto* sounds = engine.FindObjectOfType<LevelSounds>();
    ASSERT_TRUE(engineSound && sounds && sounds->bed && sounds->weather && c->bgMusic);
    const std::vector<AudioSource*> world{engineSound, sounds->bed.get(), sounds->weather->rain.get(),
                                          sounds->weather->wind.get()};
    auto heard = [&](bool expected, const char* when) {
        for (AudioSource* s : world) {
            EXPECT_TRUE(s->isPlaying()) << s->gameObject().name << " " << when;
            EXPECT_EQ(!s->mute, expected) << s->gameObject().name << " " << when;
        }
    };
    heard(true, "driving");
    EXPECT_GT(sounds->bed->volume, 0) << "the forest's bed plays";

    ASSERT_TRUE(Press("Canvas/GameplayUI/PauseButton"));
    Run(1);
    heard(false, "paused");
    ASSERT_TRUE(Press("Canvas/PauseScreen/ResumeButton"));
    Run(1);
    heard(true, "resumed");

    engine.clock().covered = true;  // as a full-screen ad covers the game
    Run(1);
    heard(false, "under an ad");
    EXPECT_TRUE(c->bgMusic->mute) << "the music too";
    engine.clock().covered = false;
    Run(1);
    heard(true, "after the ad");
    EXPECT_FALSE(c->bgMusic->mute);

    ASSERT_TRUE(FinishStoredLevel());
    Run(1);
    GameplayController& after = *gp();
    AudioSource* engineAfter = after.currentVehicle->GetComponentInChildren<OffroadCarController>()->engineSound.get();
    EXPECT_TRUE(engineAfter->mute) << "the complete screen is up";
    EXPECT_TRUE(engine.FindObjectOfType<LevelSounds>()->bed->mute);
}

TEST_F(GameplaySceneTest, MenuPlayButtonReachesTheLevelThroughTheLoadingScene) {
    ASSERT_TRUE(engine.LoadScene("MainMenu"));
    Run(1);
    ASSERT_TRUE(Press("Canvas/MainMenu/Buttons/PlayButton"));  // to the garage
    ASSERT_TRUE(Press("Canvas/VehicleSelection/Bar/NextButton"));  // on to the levels
    Run(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalLevels"), 12);
    ASSERT_TRUE(Press("Canvas/LevelSelection/Preview/GoButton"));
    EXPECT_EQ(engine.activeScene().name(), "QORNInGameLoadingAnimated");
    for (int i = 0; i < 200 && engine.activeScene().name() != "Gameplay"; ++i) Run(1);
    ASSERT_EQ(engine.activeScene().name(), "Gameplay");
    Run(1);
    ASSERT_NE(gp(), nullptr);
    EXPECT_EQ(gp()->LevelnoHeading->text, "Level 1");
    EXPECT_TRUE(engine.activeScene().Find("Canvas/ObjectiveScreen")->activeSelf());
}

TEST_F(GameplaySceneTest, DrivingThroughTheCourseEndsInTheCompleteScreen) {
    PlayerPrefs::SetInt("SelectedLevel", 1);
    PlayerPrefs::SetInt("TotalLevels", 12);
    PlayerPrefs::SetInt("UnlockedLevelsCount", 2);
    ASSERT_TRUE(engine.LoadScene("Gameplay"));
    Run(1);
    GameplayController& c = *gp();
    ASSERT_EQ(c.levels.size(), 12u);
    EXPECT_FALSE(c.levels[0].LevelObject->activeSelf());
    ASSERT_TRUE(c.levels[1].LevelObject->activeSelf());
    ASSERT_TRUE(Press("Canvas/ObjectiveScreen/OkButton"));
    EXPECT_TRUE(engine.activeScene().Find("Canvas/GameplayUI")->activeSelf());

    GameObject& vehicle = *c.currentVehicle;
    GatesController& gates = *c.levels[1].gateController;
    // Put the body into each checkpoint in turn and let the physics report it.
    for (std::size_t i = 0; i < gates.Gates.size(); ++i) {
        GameObject& gate = *gates.Gates[i];
        EXPECT_TRUE(gate.GetComponent<Collider>()->enabled()) << i;
        vehicle.transform().SetPosition(gate.transform().position() - Vector3{0, 1.5f, 0});
        Run(3);
        EXPECT_TRUE(gate.GetComponent<CheckPointsController>()->passed()) << i;
        EXPECT_EQ(c.currentCheckPoint.get(), &gate);
    }
    EXPECT_EQ(gates.currentGate, static_cast<int>(gates.Gates.size()) - 1);

    ASSERT_TRUE(Press("Canvas/GameplayUI/ResetButton"));
    const Vector3 resetAt =
        gates.Gates.back()->GetComponent<CheckPointsController>()->VehiclePos->transform().position();
    EXPECT_EQ(vehicle.transform().position(), resetAt);

    Transform* finish = c.levels[1].LevelObject->transform().Find("Finish");
    ASSERT_NE(finish, nullptr);
    vehicle.transform().SetPosition(finish->position() - Vector3{0, 1.5f, 0});
    for (int i = 0; i < 300 && !c.LevelCompletePanel->activeSelf(); ++i) Run(1);
    EXPECT_TRUE(c.LevelCompletePanel->activeSelf());
    EXPECT_TRUE(vehicle.GetComponent<Rigidbody>()->isKinematic());
    const int giftCoins = TakeCardGift();
    EXPECT_TRUE(engine.activeScene().Find("Canvas/GameCompleteScreen")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("StarsOfLevel1"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins") - giftCoins, 300);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), 3);

    ASSERT_TRUE(Press("Canvas/GameCompleteScreen/NextButton"));
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("QORNSceneToLoadName"), "Gameplay");
}

// A cone knocked in the level asks the device for one buzz (a gamepad's
// rumble in the window), and only once however long the vehicle pushes it.
TEST_F(GameplaySceneTest, AKnockedConeAsksTheDeviceToVibrateOnce) {
    Vibration::Reset();
    PlayerPrefs::SetInt("SelectedLevel", 0);
    ASSERT_TRUE(engine.LoadScene("Gameplay"));
    Run(1);
    GameplayController& c = *gp();
    ASSERT_TRUE(Press("Canvas/ObjectiveScreen/OkButton"));
    Run(30);
    EXPECT_EQ(Vibration::Requests(), 0) << "standing at the start knocks nothing";
    Transform* cone = c.levels[0].LevelObject->transform().Find("Cone1");
    ASSERT_NE(cone, nullptr);
    // Roll the vehicle into the cone from a few metres off.
    GameObject& vehicle = *c.currentVehicle;
    const Vector3 toCone =
        Vector3::Normalize(Vector3{cone->position().x, 0, cone->position().z} -
                           Vector3{vehicle.transform().position().x, 0, vehicle.transform().position().z});
    vehicle.transform().SetPositionAndRotation(cone->position() - toCone * 5 + Vector3{0, 0.5f, 0},
                                               Quaternion::LookRotation(toCone, Vector3::up()));
    vehicle.GetComponent<Rigidbody>()->SetVelocity(toCone * 6);
    for (int i = 0; i < 120 && c.ConesTripped == 0; ++i) Run(1);
    ASSERT_EQ(c.ConesTripped, 1);
    EXPECT_EQ(Vibration::Requests(), 1);
    Run(60);
    EXPECT_EQ(Vibration::Requests(), c.ConesTripped) << "one buzz per knocked cone";
}

// A stored level outside the course list is played as the nearest level, and
// the result, the unlock and the next level all count from that level.
TEST_F(GameplaySceneTest, AStoredLevelOutOfRangeIsSettledForTheWholeRun) {
    struct Case {
        int stored;
        int played;  // 0-based
        int unlockedBefore, unlockedAfter;
        int next;
    };
    const Case cases[] = {
        {-3, 0, 1, 2, 1},
        {99, 11, 12, 12, 11},
    };
    for (const Case& k : cases) {
        Log::Clear();
        PlayerPrefs::SetInt("SelectedLevel", k.stored);
        PlayerPrefs::SetInt("TotalLevels", 12);
        PlayerPrefs::SetInt("UnlockedLevelsCount", k.unlockedBefore);
        ASSERT_TRUE(FinishStoredLevel()) << k.stored;
        EXPECT_EQ(gp()->LevelnoHeading->text, "Level " + std::to_string(k.played + 1)) << k.stored;
        EXPECT_EQ(Log::CountContaining("Stored SelectedLevel " + std::to_string(k.stored)), 1u) << k.stored;
        EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), k.played) << "written back";
        EXPECT_EQ(PlayerPrefs::GetInt("StarsOfLevel" + std::to_string(k.played)), 3) << k.stored;
        EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), k.unlockedAfter) << k.stored;
        ASSERT_TRUE(Press("Canvas/GameCompleteScreen/NextButton"));
        EXPECT_EQ(PlayerPrefs::GetInt("SelectedLevel"), k.next) << k.stored;
    }
}

// The last resort under the walls: a vehicle that gets below the land is put
// back, at rest, where a reset would put it.
TEST_F(GameplaySceneTest, AVehicleBelowTheWorldIsPutBack) {
    ASSERT_NE(PlayLevel(0), nullptr);
    GameplayController& c = *gp();
    GameObject& vehicle = *c.currentVehicle;
    Rigidbody& body = *vehicle.GetComponent<Rigidbody>();
    const LevelInfo& level = *c.CurrentLevel();
    const Transform& start = level.PlayerStartPosition->transform();
    auto drop = [&] {
        vehicle.transform().SetPosition(start.position() + Vector3{30, level.FallOutHeight - 20, 0});
        body.SetVelocity({0, -60, 0});
        Run(3);
    };
    Log::Clear();
    drop();
    EXPECT_LT(Vector3::Distance(vehicle.transform().position(), start.position()), 0.5f);
    EXPECT_LT(body.velocity().Magnitude(), 2.0f) << "at rest, not still falling";
    EXPECT_EQ(Log::CountContaining("fell out of the world; putting it back at the start"), 1u);

    GameObject& gate = *level.gateController->Gates[0];
    vehicle.transform().SetPosition(gate.transform().position() - Vector3{0, 1.5f, 0});
    Run(3);
    ASSERT_EQ(c.currentCheckPoint.get(), &gate);
    drop();
    const Vector3 resetAt = gate.GetComponent<CheckPointsController>()->VehiclePos->transform().position();
    EXPECT_LT(Vector3::Distance(vehicle.transform().position(), resetAt), 0.5f);
    EXPECT_EQ(Log::CountContaining("putting it back at the last checkpoint"), 1u);
}

// The chase camera trailing the vehicle through the finish arrives where the
// banner is: it stays in front of the banner instead of filling the screen
// with the chequers from inside it.
TEST_F(GameplaySceneTest, TheChaseCameraStaysOutOfTheFinishBanner) {
    ASSERT_NE(PlayLevel(0), nullptr);
    GameplayController& c = *gp();
    GameObject& vehicle = *c.currentVehicle;
    const Transform& finish = *c.CurrentLevel()->LevelObject->transform().Find("Finish");
    Transform* arch = finish.Find("DressingFinishArch");
    ASSERT_NE(arch, nullptr);
    std::vector<BoxCollider*> parts;
    arch->gameObject().GetComponentsInChildren<BoxCollider>(parts);
    ASSERT_FALSE(parts.empty()) << "the arch is solid";
    const BoxCollider& banner = *parts.back();
    const Vector3 bannerCentre = arch->TransformPoint(banner.center);

    // The vehicle a chase distance past the banner, driving away from it,
    // and the chase height set so the camera's place is in the banner.
    auto& chase = *c.MainCamera->GetComponent<CamSmoothFollow>();
    const Vector3 past = finish.position() + finish.forward() * chase.distance;
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(past + Vector3{0, 50, 0}, Vector3::down(), 100, ground));
    vehicle.transform().SetPosition(ground.point + Vector3{0, 0.8f, 0});
    vehicle.transform().SetRotation(finish.rotation());
    vehicle.GetComponent<Rigidbody>()->SetKinematic(true);  // held there, facing away
    chase.followVelocity = false;
    Run(2);
    chase.height = bannerCentre.y - chase.target->transform().position().y;
    Run(180);

    const Transform& camera = c.MainCamera->transform();
    EXPECT_GT(Vector3::Dot(camera.position() - bannerCentre, finish.forward()), banner.size.z / 2)
        << "in front of the banner, on the vehicle's side";
    for (const BoxCollider* part : parts) {
        const Vector3 local = part->transform().InverseTransformPoint(camera.position()) - part->center;
        const Vector3 half = part->size * 0.5f;
        EXPECT_FALSE(std::fabs(local.x) < half.x && std::fabs(local.y) < half.y && std::fabs(local.z) < half.z)
            << "the camera is inside the arch";
    }
    EXPECT_GT(Vector3::Distance(camera.position(), vehicle.transform().position()), 2.0f) << "still a chase view";
}

// The number of levels the framework publishes (the settings record's, which
// the advertising start-up writes to "TotalLevels") lets the last levels open.
TEST_F(GameplaySceneTest, TheLastLevelsUnlockWithThePublishedLevelCount) {
    PlayerPrefs::SetInt("TotalLevels", QORNGameplaySettings::getTotalNoOfLevels());
    for (int level : {9, 10}) {
        PlayerPrefs::SetInt("SelectedLevel", level);
        PlayerPrefs::SetInt("UnlockedLevelsCount", level + 1);
        ASSERT_TRUE(FinishStoredLevel()) << level;
        EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), level + 2) << level;
    }
}

}  // namespace
}  // namespace bc
