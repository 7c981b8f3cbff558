#include "menus/QORNGameplaySettings.h"

#include <filesystem>

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace bc {
namespace {

// Why a field cannot be taken, or empty when it is absent or fine. A
// present field of the wrong kind or out of range spoils the whole record:
// half a record read as intended and half as defaults is worse than the
// defaults alone.
std::string Check(const Json& j) {
    auto wrongKind = [&](const char* key, bool (Json::*is)() const) { return j.Has(key) && !(j[key].*is)(); };
    for (const char* key : {"TotalLevels", "ButtonsTypeInLevelSelection", "ButtonsTypeInLevelSelectionIndex",
                            "HoursToCheckBeforeNextReward"})
        if (wrongKind(key, &Json::isNumber)) return std::string(key) + " is not a number";
    for (const char* key : {"AlwaysShowDailyRewardOnStart", "DailyRewards"})
        if (wrongKind(key, &Json::isBool)) return std::string(key) + " is not true or false";
    if (wrongKind("MAIN_MENU_NAME", &Json::isString)) return "MAIN_MENU_NAME is not a text";
    if (j.Has("TotalLevels") && j["TotalLevels"].Int() < 1) return "TotalLevels is below 1";
    const int type = j["ButtonsTypeInLevelSelection"].Int(0);
    if (type < 0 || type > static_cast<int>(SelectionScreenButtonsType::CustomIndex))
        return "ButtonsTypeInLevelSelection is not a layout kind";
    if (j["ButtonsTypeInLevelSelectionIndex"].Int(0) < 0) return "ButtonsTypeInLevelSelectionIndex is below 0";
    if (j.Has("MAIN_MENU_NAME") && j["MAIN_MENU_NAME"].String().empty()) return "MAIN_MENU_NAME is empty";
    return {};
}

}  // namespace

std::string QORNGameplaySettings::ResourcePath() { return ContentFolder::File("settings/GameplaySettings.json"); }

QORNGameplaySettings& QORNGameplaySettings::instance() {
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
    s.HoursToCheckBeforeNextReward = j["HoursToCheckBeforeNextReward"].Float(s.HoursToCheckBeforeNextReward);
    s.DailyRewards = j["DailyRewards"].Bool(s.DailyRewards);
    s.MAIN_MENU_NAME = j["MAIN_MENU_NAME"].String(s.MAIN_MENU_NAME);
    return s;
}

}  // namespace bc
