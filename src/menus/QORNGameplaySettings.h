#pragma once
// The framework's gameplay configuration, loaded once per process (at
// start-up) from the built-in resource "GameplaySettings"
// (content/settings/GameplaySettings.json); a missing or malformed resource
// leaves the defaults below, with one log line.
#include <string>
#include <string_view>

namespace bc {

enum class SelectionScreenButtonsType {
    SimpleButtons = 0,
    ScrollableButtons = 1,
    ExtraOption1 = 2,
    ExtraOption2 = 3,
    ExtraOption3 = 4,
    CustomIndex = 5,
};

class QORNGameplaySettings {
public:
    int TotalLevels = 10;
    SelectionScreenButtonsType ButtonsTypeInLevelSelection = SelectionScreenButtonsType::SimpleButtons;
    int ButtonsTypeInLevelSelectionIndex = 0;
    bool AlwaysShowDailyRewardOnStart = false;
    float HoursToCheckBeforeNextReward = 24.0f;  // hours
    bool DailyRewards = false;
    std::string MAIN_MENU_NAME = "MainMenu";

    // The built-in resource "GameplaySettings" in the content folder.
    static std::string ResourcePath();

    // The shared record, read from the resource on first use; the runtime
    // asks for it at start-up, so no frame waits on the file.
    static QORNGameplaySettings& instance();

    static int getTotalNoOfLevels() { return instance().TotalLevels; }
    static SelectionScreenButtonsType getButtonsTypeInLevelSelection() {
        return instance().ButtonsTypeInLevelSelection;
    }
    static void SetSelectionScreenButtonsType(SelectionScreenButtonsType type) {
        instance().ButtonsTypeInLevelSelection = type;
    }
    static int getButtonsTypeInLevelSelectionIndex() { return instance().ButtonsTypeInLevelSelectionIndex; }
    static bool getAlwaysShowDailyRewardOnStart() { return instance().AlwaysShowDailyRewardOnStart; }
    static float getHoursToCheckBeforeNextReward() { return instance().HoursToCheckBeforeNextReward; }
    static bool getDailyRewardsAllowed() { return instance().DailyRewards; }
    static const std::string& getMAIN_MENU_NAME() { return instance().MAIN_MENU_NAME; }
    static void SetMAIN_MENU_NAME(std::string_view name) { instance().MAIN_MENU_NAME = name; }

    // Reads a record from a resource file; fields it lacks keep their
    // defaults. A missing, unreadable or malformed file (a field of the
    // wrong kind or out of range) gives the defaults and logs one line.
    static QORNGameplaySettings FromFile(const std::string& path);
};

}  // namespace bc
