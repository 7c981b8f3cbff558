#include "menus/QORNGameplaySettings.h"

#include <filesystem>

#include "platform/core/ContentFolder.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace bc {

QORNGameplaySettings& QORNGameplaySettings::instance() {
    static QORNGameplaySettings record = FromFile(ContentFolder::File("settings/GameplaySettings.json"));
    return record;
}

QORNGameplaySettings QORNGameplaySettings::FromFile(const std::string& path) {
    QORNGameplaySettings s;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return s;  // no resource: the defaults
    std::string error;
    const Json j = Json::ReadFile(path, &error);
    if (!j.isObject()) {
        Log::Warning("Gameplay settings could not be read (" + error + "); using the defaults");
        return s;
    }
    s.TotalLevels = j["TotalLevels"].Int(s.TotalLevels);
    const int type = j["ButtonsTypeInLevelSelection"].Int(0);
    if (type >= 0 && type <= static_cast<int>(SelectionScreenButtonsType::CustomIndex))
        s.ButtonsTypeInLevelSelection = static_cast<SelectionScreenButtonsType>(type);
    s.ButtonsTypeInLevelSelectionIndex = j["ButtonsTypeInLevelSelectionIndex"].Int(s.ButtonsTypeInLevelSelectionIndex);
    s.AlwaysShowDailyRewardOnStart = j["AlwaysShowDailyRewardOnStart"].Bool(s.AlwaysShowDailyRewardOnStart);
    s.HoursToCheckBeforeNextReward = j["HoursToCheckBeforeNextReward"].Float(s.HoursToCheckBeforeNextReward);
    s.DailyRewards = j["DailyRewards"].Bool(s.DailyRewards);
    s.MAIN_MENU_NAME = j["MAIN_MENU_NAME"].String(s.MAIN_MENU_NAME);
    return s;
}

}  // namespace bc
