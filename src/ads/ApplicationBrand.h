#pragma once
// The brand links of the maker: the pages the main menu's link buttons open.
#include <string>

namespace bc {

struct ApplicationBrand {
    std::string BrandName;
    std::string MoreAppURL_Android;
    std::string MoreAppsURL_iOS;
    std::string FB_URL;
    std::string Twitter_URL;
    std::string GPlus_URL;
    std::string BannerNetworkAppID;
};

}  // namespace bc
