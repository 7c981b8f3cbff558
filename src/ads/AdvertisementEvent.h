#pragma once
// One advertising moment of the online settings: its weighted sources, the
// slices of the draw range they own, and how many requests it skips before
// serving one (counted across starts in the preference store).
#include <cstdint>
#include <string>
#include <vector>

#include "ads/AdvertisementType.h"

namespace bc {

struct AdvertisementInfo {
    AdvertisementType Type = AdvertisementType::NONE;
    std::string RawType;
    int Percentage = 0;
    // 64 bits: the weights of one moment may add up past what an int holds.
    std::int64_t RandomRangeStart = 0;
    std::int64_t RandomRangeEnd = 0;
};

class AdvertisementEvent {
public:
    std::string RawName;
    AdvertisementEventType DefinedName = AdvertisementEventType::Default;
    std::vector<AdvertisementInfo> Advertisements;
    std::int64_t MaximumPercentage = 0;
    int SkipCount = 0;

    void RefreshAdvertisementRandomRangeLimits();
    bool TestExistenceOfAdvertisement(AdvertisementType type) const;
    // The source of this request: NONE while skipping, when nothing is
    // weighted, or when the draw falls on icons only.
    AdvertisementType GetRandomAdTypeShownThisTime() const;
    // The key of the skip counter ("GameCompleteSkipCount").
    std::string SkipCountKey() const;
};

}  // namespace bc
