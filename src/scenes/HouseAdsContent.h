#pragma once
// The game's own house ads, from its own art: its courses, its vehicles and
// the daily reward.
namespace bc::scenes {

void RegisterHouseAds();

}  // namespace bc::scenes
