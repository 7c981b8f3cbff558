/*
 * Runs ParseCommandLine on short argument lists and checks the Options it fills in, or the refusal
 * and the words of its error. The cases go through Parse, which puts a program name in front and
 * passes the list on as argc and argv. Accepted values and defaults are compared field by field;
 * refused input must return false, in most cases with an error that names the option or the
 * reason. The last test reads UsageText instead and checks which heading each option is listed
 * under.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bc {
namespace {

bool Parse(std::vector<const char*> args, Options& options, std::string& error) {
    args.insert(args.begin(), "backcountry");
    return ParseCommandLine(int(args.size()), args.data(), options, error);
}

TEST(CommandLine, WindowQualityAndPacingOptions) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--quality", "0", "--window", "1920x1080", "--fullscreen", "--uncapped"}, o, error)) << error;
    EXPECT_EQ(o.quality, 0);
    EXPECT_EQ(o.windowWidth, 1920);
    EXPECT_EQ(o.windowHeight, 1080);
    EXPECT_TRUE(o.fullScreen);
    EXPECT_TRUE(o.uncapped);

    Options defaults;
    ASSERT_TRUE(Parse({}, defaults, error));
    // An optional left empty tells the caller that no quality was asked for, which 0 could not do
    // since it is a valid level.
    EXPECT_FALSE(defaults.quality.has_value());
    EXPECT_EQ(defaults.windowWidth, 1280);
    EXPECT_EQ(defaults.windowHeight, 720);
    EXPECT_FALSE(defaults.fullScreen);
    EXPECT_FALSE(defaults.uncapped);
}

TEST(CommandLine, BadWindowAndQualityValuesAreRefusedWithTheReason) {
    // The values fail in several ways: out of range, not a number, no value at all, a missing
    // side, text after the height, or a size that reads well but is refused.
    const std::vector<std::vector<const char*>> bad = {
        {"--quality", "6"},        {"--quality", "-1"},       {"--quality", "high"}, {"--quality"},
        {"--window", "1280"},      {"--window", "1280x"},     {"--window", "x720"},  {"--window", "32x32"},
        {"--window", "1280x720x"}, {"--window", "99999x720"},
    };
    for (const auto& args : bad) {
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

// --clock-at: the date and time a run starts at, in the stored form only.
TEST(CommandLine, ClockAtTakesAUtcDateAndTimeAndRefusesAnythingElse) {
    Options o;
    std::string error;
    ASSERT_TRUE(Parse({"--clock-at", "2026-12-25T03:30:00Z"}, o, error)) << error;
    EXPECT_EQ(o.clockAt, 1798169400);
    Options defaults;
    ASSERT_TRUE(Parse({}, defaults, error));
    EXPECT_FALSE(defaults.clockAt.has_value()) << "the system clock unless asked";
    for (const char* bad : {"2026-12-25", "2026-02-30T00:00:00Z", "2026-12-25T03:30:00", "12/25/2026 3:30:00 AM", ""}) {
        Options refused;
        EXPECT_FALSE(Parse({"--clock-at", bad}, refused, error)) << bad;
        EXPECT_NE(error.find("--clock-at"), std::string::npos) << error;
    }
    EXPECT_FALSE(Parse({"--clock-at"}, o, error));
}

TEST(CommandLine, TheOneWordFormAndValuesThatLookLikeNumbersAreTaken) {
    // The equals sign takes whatever follows as the value, even --headless. In the two-word form a
    // leading dash is still accepted for a number such as -.5 and for a single dash.
    const struct {
        std::vector<const char*> args;
        bool (*check)(const Options&);
    } cases[] = {
        {{"--quality=2"}, [](const Options& o) { return o.quality == 2; }},
        {{"--window=800x600"}, [](const Options& o) { return o.windowWidth == 800 && o.windowHeight == 600; }},
        {{"--data-dir=--headless"}, [](const Options& o) { return o.dataDir == "--headless" && !o.headless; }},
        {{"--clock-offset", "-3600"}, [](const Options& o) { return o.clockOffset == -3600; }},
        {{"--clock-offset", "-.5"}, [](const Options& o) { return o.clockOffset == -0.5; }},
        {{"--script", "-"}, [](const Options& o) { return o.script == "-"; }},
        {{"--mute", "--verbose"}, [](const Options& o) { return o.mute && o.verbose; }},
        {{"--version"}, [](const Options& o) { return o.version && !o.help; }},
        {{"-h"}, [](const Options& o) { return o.help; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        Options o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, o, error)) << error;
        EXPECT_TRUE(c.check(o));
    }
}

TEST(CommandLine, AForgottenValueARepeatedOptionAndAValueOnASwitchAreRefused) {
    // Here the dash rule works the other way: -x is neither a number nor a lone dash, so it is
    // read as an option and the value before it counts as forgotten. Repeats are found across both
    // forms, as --quality=1 followed by --quality 2 shows.
    const struct {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"--data-dir", "--headless"}, "--data-dir needs a value (DIR), not the option '--headless'"},
        {{"--script", "--headless"}, "not the option '--headless'"},
        {{"--content-dir", "-x"}, "not the option '-x'"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--quality=1", "--quality", "2"}, "--quality is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--quality=9"}, "--quality needs a level from 0 to 5"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--mutes"}, "unknown option"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        Options o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, o, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// The player's options first, then those for tests and automation, every
// option listed once.
TEST(CommandLine, TheHelpGroupsThePlayersOptionsApartFromTheTestingOnes) {
    const std::string help = UsageText();
    const std::size_t testing = help.find("Testing and automation:");
    ASSERT_NE(help.find("Playing:"), std::string::npos) << help;
    ASSERT_LT(help.find("Playing:"), testing) << help;
    // The two leading spaces pick out an option's own entry and not a mention inside another line.
    // An absent option gives npos, the largest size_t, and fails the comparison.
    for (const char* players : {"--data-dir", "--quality", "--window", "--fullscreen", "--mute", "--verbose",
                                "--no-save", "--version"})
        EXPECT_LT(help.find(std::string("  ") + players), testing) << players;
    for (const char* testers : {"--headless", "--script", "--seed", "--frame-dt", "--clock-offset", "--ad-networks",
                                "--ads-server", "--dev-tools"}) {
        const std::size_t at = help.find(std::string("  ") + testers);
        EXPECT_GT(at, testing) << testers;
        // The search for a second entry starts one past the first, and the trailing space keeps a
        // longer option with the same beginning from matching.
        EXPECT_EQ(help.find(std::string("  ") + testers + " ", at + 1), std::string::npos) << testers << " twice";
    }
}

}  // namespace
}  // namespace bc
