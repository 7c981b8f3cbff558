/*
 * Checks how a level number picks a card tier, what a tier pays out, and that the shipped gift
 * table can be used. The tier choice is pure arithmetic driven by a table of cases. The payout
 * tests call GiveRandomGift and then read the balances back through PlayerPrefs, which the fixture
 * binds to an in-memory store. The last test needs no store: it reads the table from its shipped
 * path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "rewards/CardGiftTable.h"
#include "rewards/RandomCardGiftGenerator.h"
#include "rewards/RandomCardTier.h"

namespace bc {
namespace {

// The first three numbers go in and the last is the expected tier. The expected values follow
// level * tiers / total rounded down, held within the list: level 7 of 10 over 4 tiers gives 28 /
// 10 = 2.
struct TierCase {
    int level, total, tiers, tier;
};

class CardTierForLevelTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(CardTierForLevelTest, SpreadsTheLevelsOverTheTiersAndStaysInsideTheList) {
    const TierCase& c = GetParam();
    EXPECT_EQ(RandomCardGiftGenerator::TierForLevel(c.level, c.total, c.tiers), c.tier)
        << c.level << " of " << c.total << " over " << c.tiers;
}

// In the last case level * tiers would not fit a 32-bit int, so it also guards against overflow in
// the product.
INSTANTIATE_TEST_SUITE_P(Levels, CardTierForLevelTest,
                         ::testing::Values(
                             // Ten levels over four tiers: 0 0 0 1 1 2 2 2 3 3.
                             TierCase{0, 10, 4, 0}, TierCase{2, 10, 4, 0}, TierCase{3, 10, 4, 1}, TierCase{4, 10, 4, 1},
                             TierCase{5, 10, 4, 2}, TierCase{7, 10, 4, 2}, TierCase{8, 10, 4, 3}, TierCase{9, 10, 4, 3},
                             // A fresh store has no level count; a level at or past the count; more tiers than levels.
                             TierCase{0, 0, 4, 0}, TierCase{5, 0, 4, 0}, TierCase{3, -2, 4, 0}, TierCase{10, 10, 4, 3},
                             TierCase{250, 10, 4, 3}, TierCase{-1, 10, 4, 0}, TierCase{1, 2, 5, 2},
                             TierCase{0, 12, 0, 0}, TierCase{2147483647, 1, 3, 2}));

class CardTierTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        PlayerPrefs::Bind(store.get());
    }
    // PlayerPrefs is bound to a raw pointer, so it is unbound before the fixture destroys the
    // store.
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
};

TEST_F(CardTierTest, PaysOnlyTheKindsItMayAndOnlyItsAmounts) {
    // The first list holds diamond amounts and the second coin amounts; the flags allow coins,
    // then diamonds.
    RandomCardTier coins{{7}, {100, 200}, 1, true, false};
    RandomCardTier diamonds{{3}, {900}, 2, false, true};
    for (int i = 0; i < 40; ++i) {
        // Coins pile up over the rounds, so each gift is measured as a difference.
        const int before = PlayerPrefs::GetInt("TotalCoins");
        CardGift paid;
        const std::string text = coins.GiveRandomGift(&paid);
        const int gain = PlayerPrefs::GetInt("TotalCoins") - before;
        EXPECT_EQ(paid.type, RewardType::Coins);
        EXPECT_TRUE(gain == 100 || gain == 200) << gain;
        EXPECT_EQ(text, "Congratulations You Have Received " + std::to_string(gain) + " Coins");
    }
    EXPECT_EQ(PlayerPrefs::GetInt("TotalDiamonds"), 0);
    EXPECT_EQ(diamonds.GiveRandomGift(), "Congratulations You Have Received 3 Diamonds");
    EXPECT_EQ(PlayerPrefs::GetInt("TotalDiamonds"), 3);
}

TEST_F(CardTierTest, BothKindsComeUpWhenBothAreAllowed) {
    RandomCardTier both{{1}, {10}, 1, true, true};
    bool sawCoins = false, sawDiamonds = false;
    for (int i = 0; i < 64; ++i) {
        CardGift paid;
        both.GiveRandomGift(&paid);
        (paid.type == RewardType::Coins ? sawCoins : sawDiamonds) = true;
    }
    EXPECT_TRUE(sawCoins && sawDiamonds);
    // Each gift adds 10 coins or 1 diamond, so 30 coin gifts and 34 diamond gifts give 300 / 10 +
    // 34 = 64.
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins") / 10 + PlayerPrefs::GetInt("TotalDiamonds"), 64);
}

TEST_F(CardTierTest, ATierThatCanPayNothingSaysNoGiftAndPaysNothing) {
    const RandomCardTier cases[] = {
        {{5}, {50}, 1, false, false},  // no kind allowed
        {{}, {}, 2, true, true},  // no amounts
        {{}, {50}, 3, false, true},  // the one allowed kind has none
    };
    for (const RandomCardTier& t : cases) EXPECT_EQ(t.GiveRandomGift(), "No Gift") << t.TierId;
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalDiamonds"), 0);
    // SetUp clears the log, so only this test's lines count.
    EXPECT_EQ(Log::CountContaining("has no amounts to give"), 2u);
}

TEST_F(CardTierTest, APaymentStopsAtTheTopOfTheBalance) {
    // This leaves room for 47 more coins, fewer than the 1000 paid.
    PlayerPrefs::SetInt("TotalCoins", 2147483600);
    RandomCardTier t{{}, {1000}, 1, true, false};
    t.GiveRandomGift();
    EXPECT_EQ(PlayerPrefs::GetInt("TotalCoins"), 2147483647);
}

TEST(CardGiftTableTest, TheShippedSetUpHasGiftLevelsAndTiersThatPay) {
    const CardGiftTable t = CardGiftTable::Read(CardGiftTable::Path());
    ASSERT_FALSE(t.giftLevels.empty());
    // With no tiers the loop below would pass without checking anything.
    ASSERT_FALSE(t.tiers.empty());
    for (const RandomCardTier& tier : t.tiers) EXPECT_FALSE(tier.Coins.empty() && tier.Diamonds.empty());
    EXPECT_FALSE(t.GivesCardOn(0)) << "the first level ends on the complete screen";
}

}  // namespace
}  // namespace bc
