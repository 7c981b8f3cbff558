#include "ads/AdvertisementEvent.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/StoredCount.h"

namespace bc {
namespace {

// Uniform in [0, total). Totals that fit an int draw as they always have, so
// a seeded run draws the same sources as before.
std::int64_t Draw(std::int64_t total) {
    if (total <= std::numeric_limits<int>::max()) return Random::Range(0, int(total));
    return Random::Source().Range64(0, total);
}

}  // namespace

void AdvertisementEvent::RefreshAdvertisementRandomRangeLimits() {
    std::int64_t start = 0;
    for (AdvertisementInfo& info : Advertisements) {
        // A negative weight would turn the slices around; it weighs nothing.
        const std::int64_t weight = info.Percentage > 0 ? info.Percentage : 0;
        info.RandomRangeStart = start;
        info.RandomRangeEnd = start + weight;
        start = info.RandomRangeEnd;
    }
    MaximumPercentage = start;
}

bool AdvertisementEvent::TestExistenceOfAdvertisement(AdvertisementType type) const {
    for (const AdvertisementInfo& info : Advertisements)
        if (info.Type == type) return true;
    return false;
}

std::string AdvertisementEvent::SkipCountKey() const { return std::string(AdEventTypeName(DefinedName)) + "SkipCount"; }

AdvertisementType AdvertisementEvent::GetRandomAdTypeShownThisTime() const {
    if (SkipCount > 0) {
        const std::string key = SkipCountKey();
        const int n = StoredCount::Increment(key);
        if (n > SkipCount) {
            Log::Info("Have To Skip Ad " + std::to_string(SkipCount) + " Times");
            PlayerPrefs::SetInt(key, 0);
        } else {
            return AdvertisementType::NONE;
        }
    }
    if (Advertisements.size() == 1 && Advertisements.front().Type == AdvertisementType::IconAd) {
        Log::Info("Selection Screen None");
        return AdvertisementType::NONE;
    }
    if (MaximumPercentage <= 0) return AdvertisementType::NONE;
    const std::int64_t r = Draw(MaximumPercentage);
    for (const AdvertisementInfo& info : Advertisements) {
        Log::Info(std::string("Advertisement ") + AdTypeName(info.Type));
        if (info.RandomRangeStart <= r && r < info.RandomRangeEnd) {
            if (info.Type != AdvertisementType::IconAd) {
                Log::Info("Random Number Was " + std::to_string(r) + " And Generating Ad " + AdTypeName(info.Type));
                return info.Type;
            }
            // Drawing again from the top would count the skip once more and
            // could loop for ever when icons hold all the weight: the draw is
            // repeated once, over the interstitial sources only.
            Log::Info("Was Selection Icon Ad, Looping Again");
            std::int64_t total = 0;
            for (const AdvertisementInfo& other : Advertisements)
                if (other.Type != AdvertisementType::IconAd) total += other.RandomRangeEnd - other.RandomRangeStart;
            if (total <= 0) return AdvertisementType::NONE;
            std::int64_t again = Draw(total);
            for (const AdvertisementInfo& other : Advertisements) {
                if (other.Type == AdvertisementType::IconAd) continue;
                const std::int64_t width = other.RandomRangeEnd - other.RandomRangeStart;
                if (again < width) {
                    Log::Info("Random Number Was " + std::to_string(again) + " And Generating Ad " +
                              AdTypeName(other.Type));
                    return other.Type;
                }
                again -= width;
            }
            return AdvertisementType::NONE;
        }
    }
    return AdvertisementType::NONE;
}

}  // namespace bc
