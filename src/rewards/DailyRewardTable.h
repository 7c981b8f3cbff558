#pragma once
// The cycle of daily rewards, read from content/rewards/DailyRewards.json.
#include <string>
#include <vector>

#include "rewards/DailyReward.h"

namespace bc::DailyRewardTable {

inline constexpr int kMostCoins = 1'000'000;
inline constexpr int kMostDiamonds = 10'000;
inline constexpr std::size_t kMostDays = 31;

std::string Path();
// The days of the file at `path`. A day of no known kind, or whose amount
// is not a whole number from 1 to the most, is skipped with a log line; a
// file that cannot be read, or leaves no day, gives the built-in week.
std::vector<DailyReward> Read(const std::string& path);
std::vector<DailyReward> BuiltIn();

}  // namespace bc::DailyRewardTable
