#pragma once
// The advertisement sources by role and the advertising moments, with the
// names the advertisement settings write them in.
#include <string>
#include <string_view>

namespace bc {

enum class AdvertisementType {
    NONE = 0,
    DisplayNetwork = 1,
    MoreAppsNetwork = 2,
    VideoNetwork = 3,
    BannerNetwork = 4,
    ZoneVideoNetwork = 5,
    PlacementVideoNetwork = 6,
    IconAd = 7,
};

enum class AdvertisementEventType {
    Default = 0,
    GameStart = 1,
    PlayButtonPress = 2,
    SelectionScene = 3,
    GameplayStart = 4,
    GamePause = 5,
    GameComplete = 6,
    GameFail = 7,
    GameplayHome = 8,
    MainMenuExitDialogue = 9,
    GameplayExitDialogue = 10,
};

const char* AdTypeName(AdvertisementType type);
const char* AdEventTypeName(AdvertisementEventType type);
// Any case; "none" is NONE and any other unknown name is DisplayNetwork.
AdvertisementType GetAdType(std::string_view name);
// Any case; an unknown name is Default.
AdvertisementEventType GetAdEventType(std::string_view name);

}  // namespace bc
