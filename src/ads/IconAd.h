#pragma once
// One cross-promotion icon of the online settings: its picture and the
// store page of the app it promotes.
#include <string>

namespace bc {

struct IconAd {
    std::string IconURL;
    std::string PlayStoreURL;
};

}  // namespace bc
