/*
 * Builds the settings record from a JSON file laid over the defaults, field by field, so one bad
 * value costs only its own field. The first call of instance reads the file; later calls share
 * that record, including what the setters changed in it.
 */
#include "ads/QORNSettings.h"

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"

namespace bc {
namespace {

// A day between interstitials is as good as none; more is a slip in the file.
constexpr double kMostAdShowDelay = 24 * 60 * 60;

void ReadText(const Json& j, const char* key, std::string& field) {
    // An absent key keeps the default silently; only a value of the wrong type is logged.
    if (!j.Has(key)) return;
    const Json v = j[key];
    if (v.isString()) field = v.String();
    else Log::Warning(std::string("Application settings: \"") + key + "\" is not text; keeping the default");
}

void ReadBrand(const Json& j, ApplicationBrand& brand) {
    // Without a brand object the brand's fields stay empty.
    if (!j.isObject()) return;
    ReadText(j, "BrandName", brand.BrandName);
    ReadText(j, "MoreAppURL_Android", brand.MoreAppURL_Android);
    ReadText(j, "MoreAppsURL_iOS", brand.MoreAppsURL_iOS);
    ReadText(j, "FB_URL", brand.FB_URL);
    ReadText(j, "Twitter_URL", brand.Twitter_URL);
    ReadText(j, "GPlus_URL", brand.GPlus_URL);
    ReadText(j, "BannerNetworkAppID", brand.BannerNetworkAppID);
}

}  // namespace

std::string QORNSettings::ResourcePath() {
    return ContentFolder::File(std::string("settings/") + kResourceName + ".json");
}

QORNSettings& QORNSettings::instance() {
    static QORNSettings record = FromFile(ResourcePath());
    return record;
}

QORNSettings QORNSettings::FromFile(const std::string& path) {
    QORNSettings s;
    std::string error;
    const Json j = Json::ReadFile(path, &error);
    if (!j.isObject()) {
        Log::Warning("Application settings \"" + std::string(kResourceName) + "\" could not be read (" +
                     (error.empty() ? "not a JSON object" : error) + "); using the defaults");
        return s;
    }
// Expands to one read per listed field, such as ReadText(j, "NAME", s.NAME), so a field added to
// the list is read without a change here.
#define BC_QORN_READ(F) ReadText(j, #F, s.F);
    BC_QORN_TEXT_FIELDS(BC_QORN_READ)
#undef BC_QORN_READ
    ContentCheck delay;
    // The accepted range is 0 to 86400 seconds; the current value, 60, is passed as the fallback.
    s.AD_SHOW_DELAY = static_cast<float>(delay.Number(j["AD_SHOW_DELAY"], "AD_SHOW_DELAY", 0, kMostAdShowDelay, s.AD_SHOW_DELAY));
    if (!delay.ok()) Log::Warning("Application settings: " + delay.problem() + " (seconds); keeping 60");
    ReadText(j, "ADS_SERVER_URL", s.ADS_SERVER_URL);
    ReadText(j, "STORE_PAGE_PREFIX", s.STORE_PAGE_PREFIX);
    ReadBrand(j["Brand"], s.Brand);
    return s;
}

}  // namespace bc
