/*
 * Plays through a tutorial of five steps, in which each help appears after its own delay and
 * completing it starts the wait for the next. The fixture builds the steps and their controls; the
 * tests complete steps directly by index or through the button component, then run frames past the
 * one-second delay. A press for a later step is ignored while an earlier one is current, except
 * for the last step, which ends everything from any point.
 */
#include "levelplay/TutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "levelplay/TutorialCompleteTests.h"
#include "support/EngineTest.h"

namespace bc {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Five steps, a second apart, each with a control that the tutorial hides
// until its end; the buttons report through TutorialCompleteTests.
class TutorialTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene& scene = engine.activeScene();
        ui = &scene.CreateObject("TutorialUI");
        GameObject& holder = scene.CreateObject("Tutorial");
        manager = &holder.AddComponent<TutorialManager>();
        buttons = &holder.AddComponent<TutorialCompleteTests>();
        buttons->Manager = manager;
        manager->TutorialUIParent = ui;
        for (int i = 0; i < 5; ++i) {
            TutorialHelp step;
            step.HelpGO = &ui->CreateChild("Help" + std::to_string(i));
            // The controls are created outside the tutorial's interface, so removing that
            // interface at the end does not take them along.
            controls.push_back(&scene.CreateObject("Control" + std::to_string(i)));
            step.ControlGO = controls.back();
            step.Delay = 1;
            manager->Tutorial.push_back(step);
        }
        manager->Tutorial[0].GoOnCompletion = &scene.CreateObject("Reward0");
    }

    void Run(float seconds) {
        // Rounded to whole frames, so Run(kFrame) is exactly one frame and not zero through a
        // rounding error.
        for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) engine.Frame(kFrame);
    }
    // Looks at the parents as well, because a help under a hidden interface is not visible even if
    // it is active itself.
    bool Shown(int step) const { return manager->Tutorial[std::size_t(step)].HelpGO->activeInHierarchy(); }
    bool ControlShown(int step) const { return controls[std::size_t(step)]->activeSelf(); }

    GameObject* ui = nullptr;
    TutorialManager* manager = nullptr;
    TutorialCompleteTests* buttons = nullptr;
    std::vector<GameObject*> controls;  // outlive the tutorial
};

TEST_F(TutorialTest, StepsShowInTurnAfterTheirDelayAndOutOfTurnPressesDoNothing) {
    Run(0.5f);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(ControlShown(0));
    Run(0.6f);
    EXPECT_TRUE(Shown(0));

    manager->TutorialHelpDidCompleted(0);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(manager->Tutorial[0].GoOnCompletion->activeSelf());
    EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 1);
    // The wait starts anew at the completion: 0.9 seconds are too short, and 0.2 more bring it to
    // 1.1, past the delay of 1.
    Run(0.9f);
    EXPECT_FALSE(Shown(1));
    Run(0.2f);
    EXPECT_TRUE(Shown(1));

    buttons->BrakePressed();  // step 3 while step 1 is shown
    // Longer than one delay, so a step that the early press had wrongly scheduled would have shown
    // up by now.
    Run(1.5f);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(3));
    EXPECT_EQ(manager->CurrentHelpToShowShownIndex, 1);

    buttons->DriveCarPressed();
    Run(1.1f);
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));
}

// In turn, or pressed while an earlier step is current: either way the last
// step ends the tutorial and every control appears.
class TutorialLastStep : public TutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialLastStep, EndsTheTutorialAndShowsEveryControl) {
    Run(1.1f);
    // In turn, each of the first four steps is completed after its help had time to appear.
    // Otherwise the last button is pressed with step 0 still on show.
    if (GetParam()) {
        manager->TutorialHelpDidCompleted(0);
        Run(1.1f);
        buttons->DriveCarPressed();
        Run(1.1f);
        buttons->RacePressed();
        Run(1.1f);
        buttons->BrakePressed();
        Run(1.1f);
        EXPECT_TRUE(Shown(4));
    }
    // These references turn false once their objects are destroyed. The fixture's plain pointers
    // would be left dangling and couldn't be tested.
    Ref<TutorialManager> alive = manager;
    Ref<GameObject> tutorialUi = ui;
    buttons->ControlCarPressed();
    Run(kFrame);
    EXPECT_FALSE(tutorialUi) << "the tutorial's interface is removed";
    EXPECT_FALSE(alive) << "the manager leaves with it";
    // Read from the fixture's own list, since the manager and its steps are gone by now.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ControlShown(i)) << "control " << i;
}

INSTANTIATE_TEST_SUITE_P(Turn, TutorialLastStep, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& turn) {
                             return turn.param ? "InTurn" : "OutOfTurn";
                         });

}  // namespace
}  // namespace bc
