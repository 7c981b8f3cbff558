#pragma once
// The six stand-in networks of the advertising layer, one per role, alive
// for the process. Their behaviours come from the networks file; their
// draws from the run's seed, each network its own stream so that one
// network's loads never change another's fills (nor the game's own draws).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/adsdk/StandInNetwork.h"

namespace bc::AdNetworks {

// Role names, as the advertisement settings write them.
inline constexpr std::array<const char*, 6> kRoles = {"DisplayNetwork", "MoreAppsNetwork",  "VideoNetwork",
                                                      "BannerNetwork",  "ZoneVideoNetwork", "PlacementVideoNetwork"};

// Makes all six afresh from the behaviours file (empty: the packaged one)
// and the seed; any ad on screen is dropped without events.
void Reset(std::uint64_t seed, const std::string& behaviourFile = {});

StandInNetwork& Display();
StandInNetwork& MoreApps();
StandInNetwork& Video();
StandInNetwork& Banner();
StandInNetwork& ZoneVideo();
StandInNetwork& PlacementVideo();
// By role name; nullptr for any other name.
StandInNetwork* ByRole(std::string_view role);

// The network whose full-screen ad is on screen, or nullptr.
StandInNetwork* Showing();

// Advances every network by real seconds.
void Tick(float seconds);

}  // namespace bc::AdNetworks
