#include <gtest/gtest.h>

#include <memory>

#include "menus/MainMenuButtons.h"
#include "menus/QORNApplication.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bc {
namespace {

// The menu start that finds this many earlier starts in the run, and
// whether it asks for a rating.
struct Cadence {
    int earlierStarts;
    bool asks;
};
class RateUsCadenceTest : public ::testing::TestWithParam<Cadence> {};

TEST_P(RateUsCadenceTest, AsksOnTheSecondFourthSeventhTenthStart) {
    EXPECT_EQ(MainMenuButtons::RateUsDue(GetParam().earlierStarts), GetParam().asks) << GetParam().earlierStarts;
}

INSTANTIATE_TEST_SUITE_P(Starts, RateUsCadenceTest,
                         ::testing::Values(Cadence{0, false}, Cadence{1, true}, Cadence{2, false}, Cadence{3, true},
                                           Cadence{4, false}, Cadence{5, false}, Cadence{6, true}, Cadence{7, false},
                                           Cadence{9, true}, Cadence{12, true}, Cadence{13, false},
                                           Cadence{-3, false}));

// Each start of the menu's buttons counts one display and shows the dialogue
// it finds by name on the right ones.
TEST(MainMenuButtonsTest, EachMenuStartCountsOnceAndShowsTheDialogueFoundByName) {
    Log::SetEcho(false);
    QORNApplication::MainMenuDisplayCount = 0;
    std::vector<bool> shown;
    for (int start = 0; start < 4; ++start) {
        Engine engine;
        GameObject& dialogue = engine.activeScene().CreateObject("RateUsDialogue");
        engine.activeScene().CreateObject("Menu").AddComponent<MainMenuButtons>();
        engine.Frame(1.0f / 60);
        shown.push_back(dialogue.activeSelf());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(QORNApplication::MainMenuDisplayCount, 4);

    Engine engine;  // a menu without the dialogue still counts
    engine.activeScene().CreateObject("Menu").AddComponent<MainMenuButtons>();
    engine.Frame(1.0f / 60);
    EXPECT_EQ(QORNApplication::MainMenuDisplayCount, 5);
    QORNApplication::MainMenuDisplayCount = 0;
}

}  // namespace
}  // namespace bc
