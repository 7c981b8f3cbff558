/*
 * Gives DailyRewardTable::Read the shipped file and a range of damaged ones written to the temp
 * folder, then checks the list that comes back. A bad day is dropped on its own with a log line
 * that tells its position, while a file that yields no usable day is replaced by the built-in
 * week.
 */
#include "rewards/DailyRewardTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace bc {
namespace {

// Returns the path of the written file. The same name overwrites the earlier file, and the
// temporary stream closes at the end of its statement, so the text is complete before Read opens
// it.
std::string Write(const std::string& name, const std::string& body) {
    const auto path = std::filesystem::temp_directory_path() / ("bc-daily-" + name + ".json");
    std::ofstream(path) << body;
    return path.string();
}

TEST(DailyRewardTableTest, TheShippedCycleIsAWeekOfPositiveAmounts) {
    const auto days = DailyRewardTable::Read(DailyRewardTable::Path());
    ASSERT_EQ(days.size(), 7u);
    for (const DailyReward& d : days) EXPECT_GT(d.amount(), 0);
}

// name goes into both the file name and the test name. day is pasted into the list as raw JSON, so
// it need not be an object.
struct BadDay {
    const char* name;
    const char* day;
};

class DailyRewardTableBadDayTest : public ::testing::TestWithParam<BadDay> {};

TEST_P(DailyRewardTableBadDayTest, IsSkippedWithALineAndTheGoodDaysKept) {
    Log::Clear();
    // The bad day sits between two good ones, which shows that reading goes on after it. It has
    // index 1 in the list, but the log counts from 1 and calls it day 2.
    const std::string path = Write(GetParam().name,
                                   std::string(R"({"days": [{"Reward": "Coins", "CoinsToGive": 10}, )") +
                                       GetParam().day + R"(, {"Reward": "Diamonds", "DiamondsToGive": 2}]})");
    const auto days = DailyRewardTable::Read(path);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].CoinsToGive, 10);
    EXPECT_EQ(days[1].Reward, RewardType::Diamonds);
    EXPECT_EQ(days[1].DiamondsToGive, 2);
    EXPECT_EQ(Log::CountContaining("day 2"), 1u);
}

// 3000000000 is refused because it is above the largest int, 2147483647. wrongAmount names a valid
// kind but carries only the other kind's amount, so the amount it needs is absent.
INSTANTIATE_TEST_SUITE_P(Days, DailyRewardTableBadDayTest,
                         ::testing::Values(BadDay{"zero", R"({"Reward": "Coins", "CoinsToGive": 0})"},
                                           BadDay{"negative", R"({"Reward": "Coins", "CoinsToGive": -50})"},
                                           BadDay{"fraction", R"({"Reward": "Coins", "CoinsToGive": 1.5})"},
                                           BadDay{"huge", R"({"Reward": "Coins", "CoinsToGive": 3000000000})"},
                                           BadDay{"text", R"({"Reward": "Coins", "CoinsToGive": "100"})"},
                                           BadDay{"wrongAmount", R"({"Reward": "Diamonds", "CoinsToGive": 5})"},
                                           BadDay{"kind", R"({"Reward": "Gems", "CoinsToGive": 5})"},
                                           BadDay{"notObject", R"(7)"}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DailyRewardTableTest, AFileWithNoUsableDayGivesTheBuiltInWeek) {
    for (const char* body : {"", "{", "[]", R"({"days": []})", R"({"days": [{"Reward": "Coins"}]})",
                             R"({"days": {"Reward": "Coins", "CoinsToGive": 5}})"}) {
        const auto days = DailyRewardTable::Read(Write("empty", body));
        EXPECT_EQ(days.size(), DailyRewardTable::BuiltIn().size()) << body;
    }
    // A path that cannot be opened falls back to the same seven days as an unusable file.
    EXPECT_EQ(DailyRewardTable::Read("/nonexistent/daily.json").size(), 7u);
}

}  // namespace
}  // namespace bc
