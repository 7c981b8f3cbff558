/*
 * Loads gameplay settings from JSON files and checks both the record that comes back and the log.
 * The shipped file and acceptable partial ones must leave no "Gameplay settings" line, while a
 * malformed or absent one must leave exactly one and yield the defaults. Log lines outlive a
 * single load, so the log is cleared before each load whose lines are counted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "levelplay/LevelData.h"
#include "menus/QORNGameplaySettings.h"
#include "platform/core/Log.h"

namespace bc {
namespace {

// The record the game ships with: every level of the course file, and the
// daily rewards on.
TEST(QORNGameplaySettingsTest, ShippedResourceCarriesTheGamesValues) {
    Log::SetEcho(false);
    Log::Clear();
    const QORNGameplaySettings s = QORNGameplaySettings::FromFile(QORNGameplaySettings::ResourcePath());
    EXPECT_EQ(Log::CountContaining("Gameplay settings"), 0u) << "the shipped file reads cleanly";
    EXPECT_EQ(s.TotalLevels, 12);
    // Ties the record to the course data: a change in the number of levels has to reach the
    // settings file, the course file and the literal 12s in this test together.
    EXPECT_EQ(static_cast<std::size_t>(s.TotalLevels), LevelData::Shared().size());
    EXPECT_TRUE(s.DailyRewards);
    EXPECT_FALSE(s.AlwaysShowDailyRewardOnStart);
    EXPECT_FLOAT_EQ(s.HoursToCheckBeforeNextReward, 24.0f);
    EXPECT_EQ(s.ButtonsTypeInLevelSelection, SelectionScreenButtonsType::SimpleButtons);
    EXPECT_EQ(s.ButtonsTypeInLevelSelectionIndex, 0);
    EXPECT_EQ(s.MAIN_MENU_NAME, "MainMenu");
    EXPECT_EQ(QORNGameplaySettings::getTotalNoOfLevels(), 12) << "the shared record is the shipped one";
}

TEST(QORNGameplaySettingsTest, BadResourcesGiveTheDefaultsWithOneLogLine) {
    Log::SetEcho(false);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bc_gameplay_settings_test";
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        const char* text;  // null: no file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"not JSON", "{\"TotalLevels\": 12,"},
        {"not an object", "[12]"},
        {"levels as text", R"({"TotalLevels": "twelve"})"},
        {"no levels", R"({"TotalLevels": 0})"},
        {"unknown layout kind", R"({"TotalLevels": 12, "ButtonsTypeInLevelSelection": 9})"},
        {"negative layout", R"({"ButtonsTypeInLevelSelectionIndex": -1})"},
        {"rewards as a number", R"({"TotalLevels": 12, "DailyRewards": 1})"},
        {"empty menu name", R"({"TotalLevels": 12, "MAIN_MENU_NAME": ""})"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path file = dir / "GameplaySettings.json";
        // Every case reuses one file name, so the previous text must go first. For "missing", this
        // also clears a file left by a run that ended early.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // FromFile opens it.
        if (c.text) std::ofstream(file) << c.text;
        Log::Clear();
        const QORNGameplaySettings s = QORNGameplaySettings::FromFile(file.string());
        EXPECT_EQ(Log::CountContaining("Gameplay settings"), 1u) << c.name;
        // Several cases pair a valid 12 with one bad field. Getting 10 shows that one bad field
        // discards the whole record, not just itself.
        EXPECT_EQ(s.TotalLevels, 10) << c.name;
        EXPECT_FALSE(s.DailyRewards) << c.name;
        EXPECT_EQ(s.ButtonsTypeInLevelSelection, SelectionScreenButtonsType::SimpleButtons) << c.name;
        EXPECT_EQ(s.ButtonsTypeInLevelSelectionIndex, 0) << c.name;
        EXPECT_FLOAT_EQ(s.HoursToCheckBeforeNextReward, 24.0f) << c.name;
        EXPECT_EQ(s.MAIN_MENU_NAME, "MainMenu") << c.name;
    }
    // A record that leaves fields out is not malformed: those keep their defaults.
    std::ofstream(dir / "Partial.json") << R"({"TotalLevels": 12})";
    Log::Clear();
    const QORNGameplaySettings partial = QORNGameplaySettings::FromFile((dir / "Partial.json").string());
    EXPECT_EQ(Log::CountContaining("Gameplay settings"), 0u);
    EXPECT_EQ(partial.TotalLevels, 12);
    EXPECT_EQ(partial.MAIN_MENU_NAME, "MainMenu");
    // An interval the rewards cannot use is theirs to replace; the rest of
    // the record stands.
    std::ofstream(dir / "NoInterval.json") << R"({"TotalLevels": 12, "DailyRewards": true,
                                                  "HoursToCheckBeforeNextReward": 0})";
    Log::Clear();
    const QORNGameplaySettings noInterval = QORNGameplaySettings::FromFile((dir / "NoInterval.json").string());
    EXPECT_EQ(Log::CountContaining("Gameplay settings"), 0u);
    // 12 and true both differ from the defaults of 10 and false, so they prove the record was kept
    // despite its zero interval.
    EXPECT_EQ(noInterval.TotalLevels, 12);
    EXPECT_TRUE(noInterval.DailyRewards);
    // A failed EXPECT does not end the test, so this cleanup still runs; a failing ASSERT above
    // would skip it.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace bc
