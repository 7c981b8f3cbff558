#include "menus/QORNGameplaySettings.h"

#include <filesystem>

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/ContentCheck.h"
#include "platform/data/Json.h"

namespace bc {
namespace {

// Past these a value is a slip in the file: more levels than a level file
// may hold, a layout index no screen has, a reward more than a year apart.
constexpr int kMostLevels = 100;
constexpr int kMostLayoutIndex = 100;
constexpr double kFewestHours = 0.01, kMostHours = 366 * 24;

// Why a field cannot be taken, or empty when it is absent or fine. A
// present field of the wrong kind or out of range spoils the whole record:
// half a record read as intended and half as defaults is worse than the
// defaults alone.
std::string Check(const Json& j) {
    auto wrongKind = [&](const char* key, bool (Json::*is)() const) { return j.Has(key) && !(j[key].*is)(); };
    for (const char* key : {"AlwaysShowDailyRewardOnStart", "DailyRewards"})
        if (wrongKind(key, &Json::isBool)) return std::string(key) + " is not true or false";
    if (wrongKind("MAIN_MENU_NAME", &Json::isString)) return "MAIN_MENU_NAME is not a text";
    if (j.Has("MAIN_MENU_NAME") && j["MAIN_MENU_NAME"].String().empty()) return "MAIN_MENU_NAME is empty";
    ContentCheck c;
    c.Whole(j["TotalLevels"], "TotalLevels", 1, kMostLevels);
    c.Whole(j["ButtonsTypeInLevelSelection"], "ButtonsTypeInLevelSelection", 0,
            static_cast<int>(SelectionScreenButtonsType::CustomIndex));
    c.Whole(j["ButtonsTypeInLevelSelectionIndex"], "ButtonsTypeInLevelSelectionIndex", 0, kMostLayoutIndex);
    return c.problem();
}

}  // namespace

std::string QORNGameplaySettings::ResourcePath() { return ContentFolder::File("settings/GameplaySettings.json"); }

QORNGameplaySettings& QORNGameplaySettings::instance() {
    // Initialised once, on the first call; what the setters change afterwards lives in memory only
    // and is not written to the file.
    static QORNGameplaySettings record = FromFile(ResourcePath());
    return record;
}

QORNGameplaySettings QORNGameplaySettings::FromFile(const std::string& path) {
    QORNGameplaySettings s;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Log::Warning("Gameplay settings " + path + " are missing; using the defaults");
        return s;
    }
    std::string error;
    const Json j = Json::ReadFile(path, &error);
    if (!j.isObject()) {
        if (error.empty()) error = "not an object";
        Log::Warning("Gameplay settings " + path + " could not be read (" + error + "); using the defaults");
        return s;
    }
    if (const std::string why = Check(j); !why.empty()) {
        Log::Warning("Gameplay settings " + path + " are malformed (" + why + "); using the defaults");
        return s;
    }
    s.TotalLevels = j["TotalLevels"].Int(s.TotalLevels);
    s.ButtonsTypeInLevelSelection = static_cast<SelectionScreenButtonsType>(j["ButtonsTypeInLevelSelection"].Int(0));
    s.ButtonsTypeInLevelSelectionIndex = j["ButtonsTypeInLevelSelectionIndex"].Int(s.ButtonsTypeInLevelSelectionIndex);
    s.AlwaysShowDailyRewardOnStart = j["AlwaysShowDailyRewardOnStart"].Bool(s.AlwaysShowDailyRewardOnStart);
    // An interval the rewards cannot use is replaced on its own, with a line
    // naming it: the rest of the record (daily rewards on) stands.
    ContentCheck interval;
    const double hours = interval.Number(j["HoursToCheckBeforeNextReward"], "HoursToCheckBeforeNextReward",
                                         kFewestHours, kMostHours, s.HoursToCheckBeforeNextReward);
    if (interval.ok()) s.HoursToCheckBeforeNextReward = static_cast<float>(hours);
    else Log::Warning(interval.problem() + " in " + path + " is not an interval the rewards can use; waiting 24 hours");
    s.DailyRewards = j["DailyRewards"].Bool(s.DailyRewards);
    s.MAIN_MENU_NAME = j["MAIN_MENU_NAME"].String(s.MAIN_MENU_NAME);
    return s;
}

}  // namespace bc
