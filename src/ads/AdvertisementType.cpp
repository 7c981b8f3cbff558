/*
 * Maps advertisement sources and moments to their settings names and back through two tables
 * indexed by enum value. A name lookup scans its table and casts the matching index straight back
 * to the enum.
 */
#include "ads/AdvertisementType.h"

#include <array>
#include <cctype>

namespace bc {
namespace {

// Order is the contract: entry i names the enumerator with value i, so index 3, "VideoNetwork",
// must stay AdvertisementType::VideoNetwork.
constexpr std::array<const char*, 8> kTypeNames = {
    "NONE",          "DisplayNetwork",   "MoreAppsNetwork",       "VideoNetwork",
    "BannerNetwork", "ZoneVideoNetwork", "PlacementVideoNetwork", "IconAd"};
constexpr std::array<const char*, 11> kEventNames = {
    "Default",      "GameStart", "PlayButtonPress", "SelectionScene",       "GameplayStart",       "GamePause",
    "GameComplete", "GameFail",  "GameplayHome",    "MainMenuExitDialogue", "GameplayExitDialogue"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal lengths let the loop index both views with one i.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

const char* AdTypeName(AdvertisementType type) {
    const auto i = static_cast<std::size_t>(type);
    // A negative value wraps to a huge index, so it also ends up as "NONE".
    return i < kTypeNames.size() ? kTypeNames[i] : "NONE";
}

const char* AdEventTypeName(AdvertisementEventType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < kEventNames.size() ? kEventNames[i] : "Default";
}

AdvertisementType GetAdType(std::string_view name) {
    // Starts at 0 so that "none" is matched here and does not fall through to DisplayNetwork, as
    // an empty name does.
    for (std::size_t i = 0; i < kTypeNames.size(); ++i)
        if (SameIgnoringCase(name, kTypeNames[i])) return static_cast<AdvertisementType>(i);
    return AdvertisementType::DisplayNetwork;
}

AdvertisementEventType GetAdEventType(std::string_view name) {
    // Entry 0 can be skipped because Default is also the fallback.
    for (std::size_t i = 1; i < kEventNames.size(); ++i)
        if (SameIgnoringCase(name, kEventNames[i])) return static_cast<AdvertisementEventType>(i);
    return AdvertisementEventType::Default;
}

}  // namespace bc
