#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "levelplay/CheckPointsController.h"
#include "vehicle/VehicleDriveLink.h"
#include "platform/input/Input.h"

namespace bc::testing_levelplay {
namespace {

// The rows mark out the limits. Up to 4 cones and under 120 s give 3 stars and 300 coins; 5 to 12
// cones and under 100 s give 2 stars and 150 coins; everything else in the table gives 1 star and
// 100 coins. Both time limits are exclusive: exactly 120 s with no cones already drops to 1 star.
struct ScoreCase {
    const char* name;
    int cones;
    float elapsedSeconds;  // level allows 10800 ticks: 3 stars under 120 s, 2 stars under 100 s
    int stars;
    int award;
};

class ScoringTest : public LevelFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoringTest, StarsAndCoinsFollowConesAndTime) {
    const ScoreCase& c = GetParam();
    PlayerPrefs::SetInt("SelectedLevel", 1);
    PlayerPrefs::SetInt("TotalCoins", 40);
    Build(10800);
    Run(1);
    // Cones and time are set after the frame, and no further frame runs before the scoring, so the
    // running clock cannot add to the time under test.
    gp->ConesTripped = c.cones;
    gp->LevelCompleteTime = c.elapsedSeconds;
    gp->PercentageCalculator();
    EXPECT_EQ(starDisplay->ea, c.stars);
    EXPECT_EQ(PlayerPrefs::GetInt("StarsOfLevel1"), c.stars);
    // Levels are stored by index from 0, so playing index 1 must leave the first level's stars
    // unwritten.
    EXPECT_FALSE(PlayerPrefs::HasKey("StarsOfLevel0"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 40 + c.award);
}

INSTANTIATE_TEST_SUITE_P(Table, ScoringTest,
                         ::testing::Values(ScoreCase{"NoConesJustUnderThreeStarTime", 0, 119.99f, 3, 300},
                                           ScoreCase{"NoConesAtThreeStarTime", 0, 120.0f, 1, 100},
                                           ScoreCase{"FourConesTooSlowForThreeStars", 4, 125.0f, 1, 100},
                                           ScoreCase{"FourConesBetweenLimits", 4, 110.0f, 3, 300},
                                           ScoreCase{"FourConesFast", 4, 90.0f, 3, 300},
                                           ScoreCase{"FiveConesUnderTwoStarTime", 5, 99.9f, 2, 150},
                                           ScoreCase{"FiveConesBetweenLimits", 5, 110.0f, 1, 100},
                                           ScoreCase{"TwelveConesFast", 12, 10.0f, 2, 150},
                                           ScoreCase{"ThirteenConesFast", 13, 10.0f, 1, 100}),
                         [](const ::testing::TestParamInfo<ScoreCase>& param) {
                             // gtest builds the test name from this, so row names must be unique
                             // and hold no spaces or punctuation.
                             return std::string(param.param.name);
                         });

class GameplayControllerTest : public LevelFixture {};

// The stored stars are those of the latest run, not of the best one: 20 cones give 1 star, which
// replaces the 3.
TEST_F(GameplayControllerTest, WorseReplayLowersStoredStars) {
    PlayerPrefs::SetInt("StarsOfLevel0", 3);
    Build();
    Run(1);
    gp->ConesTripped = 20;
    gp->PercentageCalculator();
    EXPECT_EQ(PlayerPrefs::GetInt("StarsOfLevel0"), 1);
}

TEST_F(GameplayControllerTest, StartPlacesChosenVehicleOnChosenLevelAndShowsObjective) {
    PlayerPrefs::SetInt("SelectedLevel", 1);
    PlayerPrefs::SetInt("SelectedVehicleNum", 1);
    Build(10800);
    Run(1);
    EXPECT_FALSE(courses[0]->activeSelf());
    EXPECT_TRUE(courses[1]->activeSelf());
    EXPECT_FALSE(gp->Vehicles[0]->activeSelf());
    ASSERT_EQ(gp->currentVehicle.get(), gp->Vehicles[1].get());
    const Transform& start = gp->levels[1].PlayerStartPosition->transform();
    EXPECT_EQ(gp->currentVehicle->transform().position(), start.position());
    EXPECT_NEAR(Quaternion::Angle(gp->currentVehicle->transform().rotation(), start.rotation()), 0.0f, 1e-2f);
    EXPECT_EQ(gp->LevelnoHeading->text, "Level 2");
    // 10800 ticks at 60 per second are 180 s, shown as 03:00, while the slider below keeps the raw
    // ticks.
    EXPECT_EQ(gp->TimeAllowedText->text, "Time Allowed:     03:00");
    EXPECT_FLOAT_EQ(gp->TimeSlider->maxValue, 10800.0f);
    EXPECT_TRUE(timer->isRunning);
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(gp->ObjectiveScreen->activeSelf());
    EXPECT_FALSE(gp->GameplayUI->activeSelf());

    // The clocks run while the objective is shown; OK does not restart them.
    Run(60);
    const float elapsed = gp->LevelCompleteTime;
    EXPECT_NEAR(elapsed, 1.0f, 0.05f);
    gp->Ok_Objective();
    EXPECT_FALSE(blur->enabled());
    EXPECT_FALSE(gp->ObjectiveScreen->activeSelf());
    EXPECT_TRUE(gp->GameplayUI->activeSelf());
    EXPECT_FLOAT_EQ(gp->LevelCompleteTime, elapsed);
}

TEST_F(GameplayControllerTest, FirstLevelHeadingReadsLevelOne) {
    Build();
    Run(1);
    EXPECT_EQ(gp->LevelnoHeading->text, "Level 1");
}

TEST_F(GameplayControllerTest, StoredNumbersOutsideTheListsAreClampedWithALogLine) {
    // Index 14 lies past the end and falls back to the last course, index 1; the vehicle number -3
    // is raised to 0. Each correction is logged once.
    PlayerPrefs::SetInt("SelectedLevel", 14);
    PlayerPrefs::SetInt("SelectedVehicleNum", -3);
    Build();
    Run(1);
    EXPECT_TRUE(courses[1]->activeSelf());
    EXPECT_EQ(gp->currentVehicle.get(), gp->Vehicles[0].get());
    EXPECT_EQ(gp->LevelnoHeading->text, "Level 2");
    EXPECT_EQ(Log::CountContaining("Stored SelectedLevel 14"), 1u);
    EXPECT_EQ(Log::CountContaining("Stored SelectedVehicleNum -3"), 1u);
}

TEST_F(GameplayControllerTest, LevelCompleteShowsResultTextsAndBalance) {
    PlayerPrefs::SetInt("TotalCoins", 500);
    PlayerPrefs::SetInt("TotalLevels", 12);
    PlayerPrefs::SetInt("UnlockedLevelsCount", 1);
    Build(10800);
    Run(1);
    gp->Ok_Objective();
    gp->ConesTripped = 7;
    gp->LevelCompleteTime = 75.9f;
    gp->LevelComplete();

    EXPECT_EQ(gp->LevelCompleteTimeText->text, "Time taken:     01:15");
    EXPECT_EQ(gp->ConesTrippedText->text, "Cones Tripped:     7/24");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 650);
    EXPECT_EQ(gp->CoinsEarnedText->text, "Coins Earned:     150") << "this run's award, not the balance";
    EXPECT_EQ(gp->minutes, 1);
    EXPECT_EQ(gp->seconds, 15);
    EXPECT_FALSE(gp->startTimer);
    EXPECT_FALSE(timer->isRunning);
    EXPECT_TRUE(gp->LevelCompletePanel->activeSelf());
    EXPECT_FALSE(gp->GameplayUI->activeSelf());
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(screen("GameCompleteScreen")->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockedLevelsCount"), 2);

    // The elapsed clock stays stopped; a second call pays nothing more.
    Run(30);
    EXPECT_FLOAT_EQ(gp->LevelCompleteTime, 75.9f);
    gp->LevelComplete();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 650);
}

TEST_F(GameplayControllerTest, StarsOfTheResultAppearOneByOne) {
    Build();
    Run(1);
    starDisplay->delay = 0.5f;
    gp->ConesTripped = 5;
    gp->LevelCompleteTime = 10.0f;
    gp->LevelComplete();  // 2 stars; the panel (and the display) become active now
    ASSERT_EQ(starDisplay->ea, 2);
    // Counts the stars switched on at this moment, so it can be asked again after each batch of
    // frames.
    auto shown = [&] {
        int n = 0;
        for (const auto& s : starDisplay->starFX) n += s->activeSelf() ? 1 : 0;
        return n;
    };
    Run(1);  // the display starts: all stars off
    EXPECT_EQ(shown(), 0);
    // The delay of 0.5 s is 30 frames. None shows after 29 frames in total, one after 31 and two
    // after 63; the 60 frames after that must not bring a third.
    Run(28);
    EXPECT_EQ(shown(), 0);
    Run(2);
    EXPECT_EQ(shown(), 1);
    Run(32);
    EXPECT_EQ(shown(), 2);
    Run(60);
    EXPECT_EQ(shown(), 2);
    EXPECT_TRUE(starDisplay->isEnd);
    EXPECT_EQ(starFxController::myStarFxController.get(), starDisplay);

    Input::TapKey(KeyCode::DownArrow);  // replays the reveal
    // Input is advanced by hand on either side of one frame, so the tap counts for that frame and
    // does not restart the reveal in the frames that follow.
    Input::BeginFrame(kFrame);
    Run(1);
    Input::BeginFrame(kFrame);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(starDisplay->isEnd);
    // 40 frames cover one delay of 30 but not two, so exactly one star is back.
    Run(40);
    EXPECT_EQ(shown(), 1);
    // Input is reached through static calls, so it is reset to keep the key from carrying over
    // into another test.
    Input::Reset();
}

TEST_F(GameplayControllerTest, TimesUpShowsFailScreenWithoutFreezingOrScoring) {
    PlayerPrefs::SetInt("TotalCoins", 10);
    Build(60);
    Run(1);
    gp->Ok_Objective();
    Run(70);  // the one-second countdown runs out
    EXPECT_TRUE(screen("GameFailScreen")->activeSelf());
    // The game slows to 1 % instead of stopping, so delayed steps can still finish.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.01f);
    EXPECT_FALSE(gp->GameplayUI->activeSelf());
    EXPECT_TRUE(blur->enabled());
    EXPECT_TRUE(gp->startTimer);
    EXPECT_EQ(gp->minutes, 0);
    EXPECT_EQ(gp->seconds, 1);
    // Running out of time pays nothing, and the check below shows that no stars are stored either.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 10);
    EXPECT_FALSE(PlayerPrefs::HasKey("StarsOfLevel0"));
}

TEST_F(GameplayControllerTest, ResetMovesToLastCheckpointPositionOnly) {
    Build();
    Run(1);
    GameObject& vehicle = *gp->currentVehicle;
    const Vector3 before = vehicle.transform().position();
    gp->ResetButtonPressed();  // no checkpoint yet: only the sound
    EXPECT_EQ(vehicle.transform().position(), before);

    GameObject& checkpoint = courses[0]->CreateChild("Checkpoint");
    auto& cp = checkpoint.AddComponent<CheckPointsController>();
    GameObject& pose = checkpoint.CreateChild("VehiclePos");
    pose.transform().SetPosition({40, 2, -7});
    pose.transform().SetEulerAngles({0, 45, 0});
    cp.VehiclePos = &pose;
    gp->currentCheckPoint = &checkpoint;
    // The vehicle's heading of 10 degrees differs from the pose's 45, so the final check shows
    // that the reset moves the vehicle but does not turn it.
    const Quaternion heading = Quaternion::Euler(0, 10, 0);
    vehicle.transform().SetRotation(heading);
    gp->ResetButtonPressed();
    EXPECT_EQ(vehicle.transform().position(), (Vector3{40, 2, -7}));
    EXPECT_NEAR(Quaternion::Angle(vehicle.transform().rotation(), heading), 0.0f, 1e-2f);
}

// A minimal drive that gives the controller something to switch. Asking for a light past the end
// of the list returns null, as does the marker when none is set, so callers must check both.
struct StandInDrive : Component, VehicleDriveLink {
    Ref<GameObject> marker;
    std::vector<Ref<GameObject>> lights;
    Transform* CenterOfMassMarker() const override { return marker ? &marker->transform() : nullptr; }
    GameObject* BrakeLight(std::size_t i) const override { return i < lights.size() ? lights[i].get() : nullptr; }
    bool ReadsVirtualAxes() const override { return false; }
    void SetReadsVirtualAxes(bool) override {}
};

TEST_F(GameplayControllerTest, BrakeSwitchesTheFirstTwoBrakeLights) {
    Build();
    GameObject& vehicle = *gp->Vehicles[0];
    auto& drive = vehicle.AddComponent<StandInDrive>();
    // Three lights, although only two may react: the third shows that the controller stops after
    // the second.
    for (int i = 0; i < 3; ++i) {
        GameObject& light = vehicle.CreateChild("BrakeLight");
        light.SetActive(false);
        drive.lights.push_back(&light);
    }
    Run(1);
    gp->BrakesApplied(true);
    EXPECT_TRUE(drive.lights[0]->activeSelf());
    EXPECT_TRUE(drive.lights[1]->activeSelf());
    EXPECT_FALSE(drive.lights[2]->activeSelf());
    gp->BrakesApplied(false);
    EXPECT_FALSE(drive.lights[0]->activeSelf());
    EXPECT_FALSE(drive.lights[1]->activeSelf());
}

}  // namespace
}  // namespace bc::testing_levelplay
