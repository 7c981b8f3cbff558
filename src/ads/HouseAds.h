#pragma once
// The game's own advertisements, drawn in the place of the stand-in
// networks' units: each is a picture from the game's own art, a headline and
// an offer its interstitial's button takes up. The scenes supply them at
// start-up (the art lives there). The networks' names are never drawn.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace bc {

struct HouseAd {
    std::shared_ptr<Texture> picture;
    std::string headline;
    std::string offer;           // the interstitial button's caption
    std::function<void()> take;  // what that button does
    bool course = false;         // the picture is a course's: a rewarded video flies over it
};

namespace HouseAds {

void Set(std::vector<HouseAd> ads);
std::size_t Count();
// The ad at `index`, counted round the list; null while there is none.
const HouseAd* At(std::size_t index);

}  // namespace HouseAds

}  // namespace bc
