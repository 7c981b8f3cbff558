/*
 * Drives the balance display through engine frames and checks that it copies the stored coin and
 * diamond totals into its Text components. The fixture binds PlayerPrefs to a new in-memory store
 * for each test, so a total that was not written shows as 0 and nothing carries over.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/CoinsDiamondsDisplayCount.h"

namespace bc {
namespace {

class BalanceDisplayTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Bind(store.get()); }
    // Runs before the members are destroyed, so PlayerPrefs is not left pointing at a freed store.
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
    std::unique_ptr<PreferenceStore> store = PreferenceStore::InMemory();
    Engine engine;
};

TEST_F(BalanceDisplayTest, ShowsBalancesEveryFrameIncludingNegative) {
    GameObject& o = engine.activeScene().CreateObject("Balances");
    Text& coins = o.CreateChild("Coins").AddComponent<Text>();
    Text& diamonds = o.CreateChild("Diamonds").AddComponent<Text>();
    auto& display = o.AddComponent<CoinsDiamondsDisplayCount>();
    display.CoinsCountDisplay = &coins;
    display.DiamondsCountDisplay = &diamonds;

    engine.Frame(0.02f);
    EXPECT_EQ(coins.text, "0");
    EXPECT_EQ(diamonds.text, "0");
    // Written after the first frame, so the display has to read the totals again rather than keep
    // what it showed before.
    PlayerPrefs::SetInt("TotalCoins", 650);
    PlayerPrefs::SetInt("TotalDiamonds", -12);
    engine.Frame(0.02f);
    EXPECT_EQ(coins.text, "650");
    EXPECT_EQ(diamonds.text, "-12");
}

TEST_F(BalanceDisplayTest, SkipsTextsThatAreNotSet) {
    GameObject& o = engine.activeScene().CreateObject("Balances");
    Text& coins = o.CreateChild("Coins").AddComponent<Text>();
    // DiamondsCountDisplay stays unset here; the coin text must still be written.
    o.AddComponent<CoinsDiamondsDisplayCount>().CoinsCountDisplay = &coins;
    PlayerPrefs::SetInt("TotalCoins", 7);
    engine.Frame(0.02f);
    EXPECT_EQ(coins.text, "7");
    GameObject::Destroy(coins.gameObject());
    engine.Frame(0.02f);  // the display's text is gone: nothing to write, no crash
}

}  // namespace
}  // namespace bc
