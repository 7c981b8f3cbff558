/*
 * Checks that the static PlayerPrefs calls act on whichever store is bound: the one behind
 * Current() when nothing is, an in-memory one while it is bound. The binding outlives a test body,
 * so the fixture undoes it after each test.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void TearDown() override { PlayerPrefs::Bind(nullptr); }
};

TEST_F(PlayerPrefsTest, CallsGoToTheBoundStoreAndBackToTheProcessStoreWhenUnbound) {
    PlayerPrefs::SetInt("PlayerPrefsTest.Unbound", 1);
    // Its address is kept to prove at the end that unbinding brings back the very same store, not
    // a fresh one.
    PreferenceStore& unbound = PlayerPrefs::Current();
    EXPECT_EQ(unbound.GetInt("PlayerPrefsTest.Unbound"), 1);

    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    EXPECT_EQ(&PlayerPrefs::Current(), store.get());
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerPrefsTest.Unbound"));
    PlayerPrefs::SetInt("Stars", 3);
    PlayerPrefs::SetFloat("BestTime", 61.5f);
    PlayerPrefs::SetString("Vehicle", "Goat");
    EXPECT_EQ(store->GetInt("Stars"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Stars"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("BestTime"), 61.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Vehicle"), "Goat");
    EXPECT_EQ(PlayerPrefs::GetString("Nothing"), "");

    PlayerPrefs::Bind(nullptr);
    EXPECT_EQ(&PlayerPrefs::Current(), &unbound);
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerPrefsTest.Unbound"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Stars"));
}

}  // namespace
}  // namespace bc
