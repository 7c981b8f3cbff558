#pragma once
// The framework's application settings: package and product name, version,
// the delay between interstitials and the identifiers of the advertising
// networks, analytics and store pages. Loaded once per process from the
// built-in resource "QORN Ids" (content/settings/QORN Ids.json); the
// identifiers are project configuration and live only there. Without the
// resource every text field reads its own name.
#include <string>
#include <string_view>

#include "ads/ApplicationBrand.h"

// Every text field, in the order of the resource file.
#define BC_QORN_TEXT_FIELDS(X)              \
    X(ANDROID_PACKAGE)                      \
    X(NAME)                                 \
    X(BUNDLE_VERSION)                       \
    X(AD_UNIT_ID_ANDROID)                   \
    X(AD_UNIT_ID_INTERSTETIAL_ANDROID)      \
    X(AD_UNIT_ID_IOS)                       \
    X(AD_UNIT_ID_INTERSTETIAL_IOS)          \
    X(MORE_APPS_APP_ID_ANDROID)             \
    X(MORE_APPS_APP_ID_IOS)                 \
    X(VIDEO_APP_ID_ANDROID)                 \
    X(VIDEO_APP_ID_IOS)                     \
    X(BANNER_APP_ID_ANDROID)                \
    X(BANNER_APP_ID_IOS)                    \
    X(ZONE_VIDEO_APP_ID_ANDROID)            \
    X(ZONE_VIDEO_APP_ID_IOS)                \
    X(ZONE_VIDEO_ZONE_ID_ANDROID)           \
    X(PLACEMENT_VIDEO_APP_ID_ANDROID)       \
    X(PLACEMENT_VIDEO_APP_ID_IOS)           \
    X(PLACEMENT_VIDEO_PLACEMENT_ID_ANDROID) \
    X(ANALYTICS_API_ANDROID)                \
    X(ANALYTICS_API_IOS)                    \
    X(IOS_APP_ID)                           \
    X(RATE_US_WP8_URL)

namespace bc {

class QORNSettings {
public:
    static constexpr const char* kResourceName = "QORN Ids";

    ApplicationBrand Brand;
    float AD_SHOW_DELAY = 60.0f;  // seconds between interstitials
    // The advertisement settings server ("" = none: the stored settings
    // stay in force); --ads-server replaces it.
    std::string ADS_SERVER_URL;
    // Where the game's own store page lives; the package name follows.
    std::string STORE_PAGE_PREFIX = "market://details?id=";
#define BC_QORN_FIELD(F) std::string F = #F;
    BC_QORN_TEXT_FIELDS(BC_QORN_FIELD)
#undef BC_QORN_FIELD

    // The shared record, read from the resource on first use.
    static QORNSettings& instance();

#define BC_QORN_ACCESS(F)                                       \
    static const std::string& get##F() { return instance().F; } \
    static void Set##F(std::string_view value) { instance().F = value; }
    BC_QORN_TEXT_FIELDS(BC_QORN_ACCESS)
#undef BC_QORN_ACCESS
    static float getAD_SHOW_DELAY() { return instance().AD_SHOW_DELAY; }
    static void SetAD_SHOW_DELAY(float seconds) { instance().AD_SHOW_DELAY = seconds; }
    static const ApplicationBrand& getApplicationBrand() { return instance().Brand; }
    // Takes the brand the online settings name, field by field.
    static void SetApplicationBrand(const ApplicationBrand& brand) { instance().Brand = brand; }

    // Reads a record from a resource file. A missing or unreadable file gives
    // the defaults and one log line; a field of the wrong type keeps its
    // default and is logged by name (never its value: identifiers stay out
    // of the log).
    static QORNSettings FromFile(const std::string& path);
    static std::string ResourcePath();
};

}  // namespace bc
