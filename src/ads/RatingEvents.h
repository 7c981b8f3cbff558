#pragma once
// The game events that count towards a rating request and after how many
// occurrences, read from content/ads/RatingEvents.json.
#include <string>
#include <string_view>
#include <vector>

#include "ads/RateEvent.h"

namespace bc::RatingEvents {

inline constexpr int kMostOccurrences = 1000;
inline constexpr std::size_t kMostEvents = 16;

// The moments the advertising layer reports.
inline constexpr std::string_view kNames[] = {"GameStart",    "GameComplete", "GameFail",
                                              "GameplayExit", "MainMenuExit", "StartButtonPress"};

std::string Path();
// The entries of the file at `path`. An entry whose name is not one of the
// reported moments, or whose limit is not a whole number from 1 to the
// most, is skipped with a log line; a file that cannot be read counts
// nothing (logged), so no event ever asks.
std::vector<RateEvent> Read(const std::string& path);

}  // namespace bc::RatingEvents
