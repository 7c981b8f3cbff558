/*
 * Keeps one list of ads that Set replaces whole, so a pointer from At must not be kept across a
 * Set.
 */
#include "ads/HouseAds.h"

namespace bc::HouseAds {
namespace {

std::vector<HouseAd>& List() {
    static std::vector<HouseAd> ads;
    return ads;
}

}  // namespace

void Set(std::vector<HouseAd> ads) { List() = std::move(ads); }
std::size_t Count() { return List().size(); }
// With three ads, index 4 gives the second.
const HouseAd* At(std::size_t index) { return List().empty() ? nullptr : &List()[index % List().size()]; }

}  // namespace bc::HouseAds
