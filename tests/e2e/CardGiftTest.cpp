// A completed level set up for a card gift, through the real game: the card
// screen comes before the complete screen, one pick pays a gift of the
// level's tier, and done leads on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"
#include "rewards/CardGiftTable.h"
#include "rewards/RandomCardGiftGenerator.h"

namespace bc::e2e {
namespace {

// Plays a level to its end by autopilot in the real game and checks what the card screen offers,
// pays and saves. Small helpers turn commands into the lines of one script; the game answers them
// in order and the checks pick answers by position, so a command added in the middle shifts every
// index after it. The amounts a gift may have are read from the gift table, not written here. A
// second test quits before the pick and reads the saved progress in a new launch.
std::string Line(const std::string& json) { return json + "\n"; }
// Set("TotalLevels", 12) gives the line {"op":"set_pref","key":"TotalLevels","int":12}.
std::string Set(const std::string& key, int value) {
    return Line(R"({"op":"set_pref","key":")" + key + R"(","int":)" + std::to_string(value) + "}");
}

// The parameter is a level index counted from 0, so 1 is the second level.
class CardGiftTest : public ::testing::TestWithParam<int> {};

TEST_P(CardGiftTest, APickBeforeTheCompleteScreenPaysOneGiftOfTheLevelsTier) {
    const int level = GetParam();
    const CardGiftTable setUp = CardGiftTable::Read(CardGiftTable::Path());
    ASSERT_TRUE(setUp.GivesCardOn(level));
    // The tier is worked out with the game's own function from the level, a total of 12 levels and
    // the number of tiers. The script sets TotalLevels to 12 too, and the two must stay equal.
    const RandomCardTier& tier = setUp.tiers[static_cast<std::size_t>(
        RandomCardGiftGenerator::TierForLevel(level, 12, static_cast<int>(setUp.tiers.size())))];

    // The unlocked count is level + 1 because levels count from 0: for index 1 two levels are open
    // and the one played is the newest.
    const std::string script = Set("SelectedLevel", level) + Set("TotalLevels", 12) +
        Set("UnlockedLevelsCount", level + 1) + Line(R"({"op":"load","scene":"Gameplay"})") +
        Line(R"({"op":"frames","n":2})") + Line(R"({"op":"click","object":"OkButton"})") +
        Line(R"({"op":"autopilot","on":true})") + Line(R"({"op":"advance","seconds":150})") +
        // 8: the card screen is up, the complete screen waits
        Line(R"({"op":"active","object":"RandomCardScreen"})") +
        Line(R"({"op":"active","object":"GameCompleteScreen"})") + Line(R"({"op":"active","object":"DoneButton"})") +
        Line(R"({"op":"active","object":"LevelCompletePanel"})") + Line(R"({"op":"pref","key":"TotalCoins"})") +
        // 13: the pick
        Line(R"({"op":"tap","object":"RandomCardScreen/Cards/Card2"})") + Line(R"({"op":"advance","seconds":1})") +
        Line(R"({"op":"text","object":"RandomCardResult"})") + Line(R"({"op":"pref","key":"TotalCoins"})") +
        Line(R"({"op":"pref","key":"TotalDiamonds"})") +
        Line(R"({"op":"active","object":"RandomCardScreen/Cards/Card1/Pick"})") +
        Line(R"({"op":"active","object":"RandomCardScreen/Cards/Card2/Face"})") +
        Line(R"({"op":"text","object":"RandomCardScreen/Cards/Card2/Face/Amount"})") +
        // 21: done
        Line(R"({"op":"click","object":"DoneButton"})") + Line(R"({"op":"frames","n":3})") +
        Line(R"({"op":"active","object":"RandomCardScreen"})") +
        Line(R"({"op":"active","object":"GameCompleteScreen"})") +
        Line(R"({"op":"log","contains":"Gift Did Given Non Static"})") +
        Line(R"({"op":"log","contains":"Congratulations You Have Recieved"})") +
        Line(R"({"op":"active","object":"LevelCompletePanel"})");
    const RunResult r =
        RunGame({"--headless", "--data-dir", FreshDataDir("card" + std::to_string(level)), "--script", "-"}, script);
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 28u) << r.log;
    EXPECT_TRUE(a[8]["active"].Bool());
    EXPECT_FALSE(a[9]["active"].Bool());
    EXPECT_FALSE(a[10]["active"].Bool()) << "done appears only after a pick";
    EXPECT_FALSE(a[11]["active"].Bool()) << "the result panel waits behind the cards, not through them";
    // Finishing the level may pay coins too, so the gift is the difference across the pick: 300
    // before and 800 after would be a gift of 500.
    const int coinsBefore = a[12]["value"].Int();
    const std::string text = a[15]["text"].String();
    const int coinGain = a[16]["value"].Int() - coinsBefore;
    const int diamonds = a[17]["value"].Int();
    const auto has = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); };
    // The gift may be of either kind. No coin gain means it must be diamonds, so a pick that paid
    // nothing fails unless 0 is among the tier's diamond amounts.
    if (coinGain != 0) {
        EXPECT_TRUE(has(tier.Coins, coinGain)) << coinGain;
        EXPECT_EQ(diamonds, 0);
        EXPECT_EQ(text, "Congratulations You Have Received " + std::to_string(coinGain) + " Coins");
        EXPECT_EQ(a[20]["text"].String(), std::to_string(coinGain));
    } else {
        EXPECT_TRUE(has(tier.Diamonds, diamonds)) << diamonds;
        EXPECT_EQ(text, "Congratulations You Have Received " + std::to_string(diamonds) + " Diamonds");
        EXPECT_EQ(a[20]["text"].String(), std::to_string(diamonds));
    }
    EXPECT_FALSE(a[18]["active"].Bool()) << "no second pick";
    EXPECT_TRUE(a[19]["active"].Bool()) << "the picked card turned over";
    EXPECT_FALSE(a[23]["active"].Bool());
    EXPECT_TRUE(a[24]["active"].Bool());
    EXPECT_EQ(a[25]["count"].Int(), 1);
    // The search text keeps the log's spelling, "Recieved", which differs from the one on screen;
    // changing it in the script alone would find nothing.
    EXPECT_EQ(a[26]["count"].Int(), 1) << "one gift paid";
    EXPECT_TRUE(a[27]["active"].Bool()) << "and is back with the complete screen";
}

// The result is kept when the level is completed: quitting the game on the
// card screen, before any pick, loses neither the stars nor the next level.
TEST(CardGiftQuitTest, QuittingOnTheCardScreenKeepsTheStarsAndTheUnlock) {
    const int level = 1;
    ASSERT_TRUE(CardGiftTable::Read(CardGiftTable::Path()).GivesCardOn(level));
    const std::string dir = FreshDataDir("card-quit");
    const std::string play = Set("SelectedLevel", level) + Set("TotalLevels", 12) +
        Set("UnlockedLevelsCount", level + 1) + Line(R"({"op":"load","scene":"Gameplay"})") +
        Line(R"({"op":"frames","n":2})") + Line(R"({"op":"click","object":"OkButton"})") +
        Line(R"({"op":"autopilot","on":true})") + Line(R"({"op":"advance","seconds":150})") +
        Line(R"({"op":"active","object":"RandomCardScreen"})") + Line(R"({"op":"quit"})");
    const RunResult first = RunGame({"--headless", "--data-dir", dir, "--script", "-"}, play);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const auto a = Answers(first);
    ASSERT_EQ(a.size(), 10u) << first.log;
    // Index 8 follows the 150 seconds of driving; if the cards are not up by then, the quit proves
    // nothing, so the test stops.
    ASSERT_TRUE(a[8]["active"].Bool()) << "quit with the cards offered";

    const std::string look = Line(R"({"op":"pref","key":"UnlockedLevelsCount"})") +
        Line(R"({"op":"pref","key":"StarsOfLevel)" + std::to_string(level) + R"("})");
    // The same data folder carries the saved values into this launch. It starts no level, so what
    // it reads was stored before the quit.
    const RunResult again = RunGame({"--headless", "--data-dir", dir, "--script", "-"}, look);
    ASSERT_EQ(again.exitCode, 0) << again.log;
    const auto b = Answers(again);
    ASSERT_EQ(b.size(), 2u) << again.log;
    // Level index 1 started with 2 levels unlocked, and completing it opens one more: 1 + 2 = 3.
    EXPECT_EQ(b[0]["value"].Int(), level + 2);
    EXPECT_GE(b[1]["value"].Int(), 1);
}

// Both indices must have a card in the gift table, or the first check stops the case. Test names
// count from 1: index 10 is Level11.
INSTANTIATE_TEST_SUITE_P(GiftLevels, CardGiftTest, ::testing::Values(1, 10),
                         [](const ::testing::TestParamInfo<int>& shown) {
                             return "Level" + std::to_string(shown.param + 1);
                         });

}  // namespace
}  // namespace bc::e2e
