/*
 * Loads the identifier record from the shipped resource and from broken files, then changes the
 * shared record through its setters. An unreadable file costs one warning and gives all defaults.
 * A field of the wrong type costs one warning and falls back alone, and an absent field falls back
 * silently. The default of a text identifier is its own field name, so a missing value is easy to
 * spot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "menus/QORNSettings.h"
#include "platform/core/Log.h"

namespace bc {
namespace {

// Replaces any earlier file of the same name and returns its path. The stream is a temporary, so
// the file is closed before the caller reads it.
std::string Write(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::temp_directory_path() / ("qorn-" + name + ".json");
    std::ofstream(path) << text;
    return path.string();
}

TEST(QORNSettingsTest, TheShippedResourceHoldsTheProjectsIdentifiers) {
    Log::SetEcho(false);
    Log::Clear();
    const QORNSettings s = QORNSettings::FromFile(QORNSettings::ResourcePath());
    // The expected delay of 60 is also the default, so this check is what shows that the file
    // itself was read.
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), 0u);
    EXPECT_EQ(s.ANDROID_PACKAGE, "com.backcountry.offroad");
    EXPECT_EQ(s.NAME, "backcountry");
    EXPECT_EQ(s.BUNDLE_VERSION, "1.0");
    EXPECT_FLOAT_EQ(s.AD_SHOW_DELAY, 60.0f);
    EXPECT_EQ(s.Brand.BrandName, "backcountry");
}

// A missing or broken resource, and fields of the wrong type.
struct BadResource {
    const char* name;
    const char* text;  // nullptr: no file
    // Counted per problem: wrongTypes has two bad fields and expects 2, while a file that cannot
    // be parsed expects 1.
    std::size_t warnings;
    const char* package;  // what ANDROID_PACKAGE reads
    float delay;
};
class QORNSettingsFallbackTest : public ::testing::TestWithParam<BadResource> {};

TEST_P(QORNSettingsFallbackTest, GivesTheDefaultsWithALogLineAndNeverLogsAnIdentifier) {
    const BadResource& c = GetParam();
    Log::SetEcho(false);
    Log::Clear();
    const std::string path = c.text ? Write(c.name, c.text) : "/nonexistent/QORN Ids.json";
    const QORNSettings s = QORNSettings::FromFile(path);
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), c.warnings);
    EXPECT_EQ(s.ANDROID_PACKAGE, c.package);
    EXPECT_FLOAT_EQ(s.AD_SHOW_DELAY, c.delay);
    EXPECT_EQ(s.AD_UNIT_ID_ANDROID, "AD_UNIT_ID_ANDROID") << "an absent field reads its own name";
    // The wrongTypes case puts this text in the delay field, so the warning may name the field but
    // must not quote its value.
    EXPECT_EQ(Log::CountContaining("secret-unit"), 0u);
}

// Case names become test names, which allow only letters, digits and underscores, and also file
// names in Write.
INSTANTIATE_TEST_SUITE_P(
    Resources, QORNSettingsFallbackTest,
    ::testing::Values(
        BadResource{"missing", nullptr, 1, "ANDROID_PACKAGE", 60},
        BadResource{"broken", "{\"ANDROID_PACKAGE\": \"com.x\",", 1, "ANDROID_PACKAGE", 60},
        BadResource{"list", "[1, 2]", 1, "ANDROID_PACKAGE", 60},
        BadResource{"wrongTypes", "{\"ANDROID_PACKAGE\": 12, \"AD_SHOW_DELAY\": \"secret-unit\", \"NAME\": \"x\"}", 2,
                    "ANDROID_PACKAGE", 60},
        BadResource{"partial", "{\"ANDROID_PACKAGE\": \"com.partial\", \"AD_SHOW_DELAY\": 30}", 0, "com.partial", 30}),
    [](const ::testing::TestParamInfo<BadResource>& resource) { return std::string(resource.param.name); });

TEST(QORNSettingsTest, SettersChangeTheSharedRecordTheGettersRead) {
    // The record is shared by the whole process, so the name is kept here and put back at the end.
    const std::string before = QORNSettings::getNAME();
    QORNSettings::SetNAME("renamed");
    QORNSettings::SetAD_SHOW_DELAY(12);
    EXPECT_EQ(QORNSettings::getNAME(), "renamed");
    EXPECT_FLOAT_EQ(QORNSettings::getAD_SHOW_DELAY(), 12);
    ApplicationBrand brand;
    brand.FB_URL = "https://example.invalid/fb";
    QORNSettings::SetApplicationBrand(brand);
    EXPECT_EQ(QORNSettings::getApplicationBrand().FB_URL, "https://example.invalid/fb");
    QORNSettings::SetNAME(before);
    QORNSettings::SetAD_SHOW_DELAY(60);
}

}  // namespace
}  // namespace bc
