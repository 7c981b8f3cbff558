// The menus' small motions in the real game, through the automation driver:
// the settings card slides in from below each time it is opened, the play
// button beats, and the start-up screen shows a driving tip.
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

std::vector<Json> RunLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string script;
    for (const std::string& l : lines) script += l + "\n";
    const RunResult r = RunGame({"--headless", "--data-dir", FreshDataDir(name), "--script", "-"}, script);
    EXPECT_EQ(r.exitCode, 0) << r.log;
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
        EXPECT_NEAR(AnchoredY(a[at + 4]), -20, 0.5f) << "at rest where the menu placed it";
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

}  // namespace
}  // namespace bc::e2e
