/*
 * Runs a table of start and change pairs through Balance::Change against an in-memory preference
 * store and checks that a sum outside the int range stops at its end instead of wrapping. The
 * result is checked twice, as the return value and as read back from PlayerPrefs, and the log is
 * searched for the line that marks a stopped sum.
 */
#include "progress/Balance.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(BalanceTest, ChangesSaturateAtTheEndsOfTheStoredRange) {
    // logged is true only where the exact sum leaves the int range: 2'147'483'600 + 300 would be
    // 253 past kMax, while kMax - 300 + 300 lands on kMax exactly and stays silent.
    const struct {
        int start, change, after;
        bool logged;
    } cases[] = {
        {500, 300, 800, false},         {2'147'483'600, 300, kMax, true}, {kMax, 1, kMax, true},
        {kMax - 300, 300, kMax, false}, {100, -250, -150, false},         {kMin + 5, -10, kMin, true},
        {kMin, kMax, -1, false},        {kMax, kMin, -1, false},          {-2'000'000'000, -2'000'000'000, kMin, true},
    };
    auto store = PreferenceStore::InMemory();
    PlayerPrefs::Bind(store.get());
    Log::SetEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
        // Cleared for each row, so a line from an earlier row is not counted.
        Log::Clear();
        PlayerPrefs::SetInt(Balance::kDiamonds, c.start);
        EXPECT_EQ(Balance::Change(Balance::kDiamonds, c.change), c.after);
        EXPECT_EQ(PlayerPrefs::GetInt(Balance::kDiamonds), c.after);
        EXPECT_EQ(Log::CountContaining("TotalDiamonds stops at"), c.logged ? 1u : 0u);
    }
    // store is local to this test, so PlayerPrefs must let go of it before it is destroyed.
    PlayerPrefs::Bind(nullptr);
    Log::SetEcho(true);
}

}  // namespace
}  // namespace bc
