// The menus' small motions in the real game, through the automation driver:
// the settings card slides in from below each time it is opened, the play
// button beats, the start-up screen shows a driving tip while its wheel
// steers and its view sways, the loading screen keeps one of its
// animations, the level screen's lands take turns behind a hint about locks,
// and the menu's round links come in late and miss taps beside their discs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {

constexpr const char* kCard = "Canvas/SettingsScreen/Card";

std::string Transform(const std::string& object) { return R"({"op":"transform","object":")" + object + R"("})"; }
std::string Click(const std::string& object) { return R"({"op":"click","object":")" + object + R"("})"; }
std::string Frames(int n) { return R"({"op":"frames","n":)" + std::to_string(n) + "}"; }

std::string Active(const std::string& object) { return R"({"op":"active","object":")" + object + R"("})"; }
std::string Advance(double seconds) { return R"({"op":"advance","seconds":)" + std::to_string(seconds) + "}"; }

// `failing` lines may answer an error (an object asked after that is gone).
std::vector<Json> RunLines(const std::string& name, const std::vector<std::string>& lines, bool failing = false,
                           std::string* log = nullptr) {
    std::string script;
    for (const std::string& l : lines) script += l + "\n";
    const RunResult r =
        RunGame({"--headless", "--data-dir", WithNoticesSeen(FreshDataDir(name)), "--script", "-"}, script);
    EXPECT_EQ(r.exitCode, failing ? 1 : 0) << r.log;
    if (log) *log = r.log;
    return Answers(r);
}

float AnchoredY(const Json& answer) { return answer["anchored"][1].Float(-99999); }

TEST(MenuMotionTest, TheSettingsCardSlidesInEveryTimeItIsOpened) {
    // Answers by line: 0 advance, then for each opening: click, frames, card, frames, card; then back.
    std::vector<std::string> lines = {R"({"op":"advance","seconds":1.5})"};
    for (int opening = 0; opening < 3; ++opening) {
        lines.push_back(Click("Canvas/MainMenu/Buttons/SettingsButton"));
        lines.push_back(Frames(1));
        lines.push_back(Transform(kCard));
        lines.push_back(Frames(60));
        lines.push_back(Transform(kCard));
        lines.push_back(Click("Canvas/SettingsScreen/BackButton"));
        lines.push_back(Frames(2));
    }
    const auto a = RunLines("menu-motion-slide", lines);
    ASSERT_EQ(a.size(), lines.size());
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE(opening);
        const std::size_t at = 1 + std::size_t(opening) * 7;
        EXPECT_LT(AnchoredY(a[at + 2]), -400) << "just opened: still low, coming up from below the screen";
        EXPECT_NEAR(AnchoredY(a[at + 4]), -55, 0.5f) << "at rest where the menu placed it";
    }
}

TEST(MenuMotionTest, ThePlayButtonBeatsAndTheStartUpScreenShowsATip) {
    const auto a = RunLines("menu-motion-pulse",
                            {
                                Frames(1),
                                R"({"op":"text","object":"Canvas/Tips"})",
                                R"({"op":"advance","seconds":1.5})",
                                Transform("Canvas/MainMenu/Buttons/PlayButton"),
                                R"({"op":"advance","seconds":0.4})",
                                Transform("Canvas/MainMenu/Buttons/PlayButton"),
                            });
    ASSERT_EQ(a.size(), 6u);
    EXPECT_FALSE(a[1]["text"].String().empty()) << "a tip under the bar";
    const float first = a[3]["scale"][0].Float();
    const float later = a[5]["scale"][0].Float();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 1.06f + 1e-4f);
    EXPECT_GE(later, 1);
    EXPECT_LE(later, 1.06f + 1e-4f);
    EXPECT_GT(std::abs(later - first), 0.01f) << "the beat moves";
}

TEST(MenuMotionTest, TheStartUpWheelSteersLeftAndTheViewSwaysWhileTheTitleShows) {
    const auto a = RunLines("menu-motion-startup",
                            {Frames(1), Transform("WheelMount"), Transform("MainCamera"), Advance(0.9),
                             Transform("WheelMount"), Transform("MainCamera"), R"({"op":"scene"})"});
    ASSERT_EQ(a.size(), 7u);
    EXPECT_NEAR(a[1]["euler"][1].Float(), 28, 1) << "at rest, turned a little towards the camera";
    EXPECT_NEAR(a[4]["euler"][1].Float(), 58, 1) << "steered round by the start-up";
    EXPECT_GT(std::abs(a[5]["euler"][1].Float() - a[2]["euler"][1].Float()), 0.5f) << "the view sways";
    EXPECT_EQ(a[6]["scene"].String(), "StartUp");
}

// Each time the loading screen shows it keeps one of its three animations,
// the next in turn, and never says it is unfinished.
TEST(MenuMotionTest, TheLoadingScreenKeepsOneAnimationAndTakesTheNextEachTime) {
    const char* const candidates[] = {"Tyre", "Coin", "Dots"};
    std::vector<std::string> lines = {Advance(1.5)};
    for (const char* button : {"Canvas/MainMenu/Buttons/LevelsButton", "Canvas/BackButton"}) {
        lines.push_back(Click(button));
        lines.push_back(Advance(1.3));
        lines.push_back(R"({"op":"scene"})");
        for (const char* c : candidates) lines.push_back(Active(std::string("Canvas/LoadingScreen/Animation/") + c));
        lines.push_back(Advance(3));
    }
    lines.push_back(R"({"op":"log","contains":"Havent Finalized"})");
    const auto a = RunLines("menu-motion-loading", lines, true);
    ASSERT_EQ(a.size(), lines.size());
    std::vector<int> kept;
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        const std::size_t at = 1 + std::size_t(load) * 7;
        EXPECT_EQ(a[at + 2]["scene"].String(), "QORNInGameLoadingAnimated");
        int shown = -1, left = 0;
        for (int c = 0; c < 3; ++c) {
            const Json& answer = a[at + 3 + std::size_t(c)];
            if (answer.Has("error")) continue;  // removed when the screen was finished
            ++left;
            if (answer["active"].Bool()) shown = c;
        }
        EXPECT_EQ(left, 1) << "only the kept animation is on the screen";
        EXPECT_GE(shown, 0) << "and it plays";
        kept.push_back(shown);
    }
    EXPECT_NE(kept[0], kept[1]) << "the next load plays the next animation";
    EXPECT_EQ(a.back()["count"].Int(), 0);
}

TEST(MenuMotionTest, TheLevelScreensLandsTakeTurnsAndAHintShowsTwiceWhileLevelsAreLocked) {
    const char* const lands[] = {"Forest", "Snow", "Dirt", "Canyon"};
    auto landLines = [&](std::vector<std::string>& lines) {
        for (const char* l : lands) lines.push_back(Active(std::string("Canvas/Landscapes/") + l));
    };
    std::vector<std::string> lines = {R"({"op":"load","scene":"LevelSelection"})", Frames(2)};
    landLines(lines);  // 2..5
    lines.push_back(Active("Canvas/Hint"));  // 6
    lines.push_back(Advance(8));
    landLines(lines);  // 8..11
    lines.push_back(Advance(4));
    lines.push_back(Active("Canvas/Hint"));  // 13: both showings over, the line removed
    const auto a = RunLines("menu-motion-lands", lines, true);
    ASSERT_EQ(a.size(), lines.size());
    auto shown = [&](std::size_t from) {
        int on = -1, count = 0;
        for (int l = 0; l < 4; ++l)
            if (a[from + std::size_t(l)]["active"].Bool()) on = l, ++count;
        EXPECT_EQ(count, 1) << "one land at a time";
        return on;
    };
    const int first = shown(2), later = shown(8);
    EXPECT_GE(first, 0);
    EXPECT_GE(later, 0);
    EXPECT_NE(first, later) << "the next land has taken its turn";
    EXPECT_TRUE(a[6]["active"].Bool()) << "a fresh store has locked levels";
    EXPECT_TRUE(a[13].Has("error")) << "shown twice, then gone";

    // With every level open there is nothing to say.
    const auto open = RunLines("menu-motion-lands-open",
                               {R"({"op":"set_pref","key":"UnlockedLevelsCount","int":12})",
                                R"({"op":"load","scene":"LevelSelection"})", Frames(30), Active("Canvas/Hint")});
    ASSERT_EQ(open.size(), 4u);
    EXPECT_FALSE(open[3]["self"].Bool());
}

// The menu's links (rate, more games, privacy) come in after its buttons,
// and each is a disc: a tap in the corner of its square misses it.
TEST(MenuMotionTest, TheMenuLinksComeInLateAndMissTapsBesideTheirDiscs) {
    const std::string rate = "Canvas/MainMenu/Links/RateButton";
    const auto a = RunLines("menu-motion-links",
                            {
                                Advance(1.3),
                                Active(rate),
                                Advance(0.8),
                                Active(rate),
                                Click("DailyRewardDialogue/CloseButton"),
                                Frames(2),
                                R"({"op":"tap","object":"Canvas/MainMenu/Links/PrivacyButton"})",
                                R"({"op":"tap","object":"Canvas/MainMenu/Links/MoreGamesButton"})",
                                R"({"op":"ads"})",
                            });
    ASSERT_EQ(a.size(), 9u);
    EXPECT_FALSE(a[1]["self"].Bool()) << "the menu has just opened: its links are still to come";
    EXPECT_TRUE(a[3]["active"].Bool());
    const float spacing = a[6]["x"].Float() - a[7]["x"].Float();  // 95 reference pixels between discs
    ASSERT_GT(spacing, 10);
    const float rateX = a[7]["x"].Float() - spacing, y = a[7]["y"].Float();
    const std::size_t linksBefore = a[8]["links"].size();
    const float corner = spacing * 0.35f;  // inside the square, outside the disc
    auto tap = [](float px, float py) {
        return R"({"op":"tap","x":)" + std::to_string(px) + R"(,"y":)" + std::to_string(py) + "}";
    };
    const auto b = RunLines("menu-motion-links-tap",
                            {
                                Advance(2.2),
                                Click("DailyRewardDialogue/CloseButton"),
                                Frames(2),
                                tap(rateX + corner, y + corner),
                                tap(rateX - corner, y - corner),
                                Frames(2),
                                R"({"op":"ads"})",
                                tap(rateX + corner * 0.3f, y),
                                Frames(2),
                                R"({"op":"ads"})",
                            });
    ASSERT_EQ(b.size(), 10u);
    EXPECT_EQ(b[6]["links"].size(), 0u) << "taps in the corners reach nothing";
    EXPECT_GT(b[9]["links"].size(), 0u) << "a tap on the disc rates the game";
    EXPECT_GT(linksBefore, 0u) << "the other links open theirs";
}

}  // namespace
}  // namespace bc::e2e
