// Something other than a file where the game keeps its progress or its
// stored advertisement settings, or the analytics log it appends to (a
// FIFO, a link to a device): the game starts all the same, says what it
// found, and plays on a fresh store or the packaged settings. A FIFO there
// used to hold the game in open() for ever.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "e2e/RunGame.h"
#include "platform/data/Json.h"

namespace bc::e2e {
namespace {
namespace fs = std::filesystem;

struct Odd {
    const char* name;
    const char* file;  // in the data folder
    bool fifo;  // else a link to /dev/zero
    bool noSave;
    const char* says;  // in the log
    bool replaced;  // a regular file stands there after the run
};

const Odd kOdd[] = {
    {"StoreIsAFifo", "prefs.sqlite", true, false,
     "prefs.sqlite is unreadable (it is a FIFO, not a regular file); moved it to", true},
    {"StoreLogIsAFifo", "prefs.sqlite-wal", true, false, "is unreadable (prefs.sqlite-wal is a FIFO", false},
    {"StoreIsADeviceWithoutSaving", "prefs.sqlite", false, true,
     "could not be read (it is a device, not a regular file); keeping preferences in memory", false},
    {"StoredAdSettingsAreAFifo", "com.backcountry.offroad.xml", true, false,
     "com.backcountry.offroad.xml cannot be read: it is a FIFO, not a regular file", true},
    {"LeftoverOfASaveIsAFifo", "com.backcountry.offroad.xml.new", true, false, "File written.", false},
    {"AnalyticsLogIsAFifo", "analytics.jsonl", true, false, "analytics.jsonl (it is a FIFO, not a regular file)",
     false},
};

class NotRegularFilesTest : public ::testing::TestWithParam<Odd> {};

TEST_P(NotRegularFilesTest, TheGameStartsSaysWhatItFoundAndFallsBack) {
    const Odd& odd = GetParam();
    const fs::path data = FreshDataDir(std::string("odd-") + odd.name);
    if (std::string(odd.file) == "prefs.sqlite-wal") {
        // A store with a key in it, so the log beside it is read.
        RunGame({"--headless", "--data-dir", data.string(), "--script", "-"},
                R"({"op":"set_pref","key":"TotalCoins","int":5})");
    }
    const fs::path at = data / odd.file;
    fs::remove(at);
    if (odd.fifo) ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
    else fs::create_symlink("/dev/zero", at);

    std::vector<std::string> args = {"--headless", "--data-dir", data.string(), "--script", "-"};
    if (odd.noSave) args.push_back("--no-save");
    const RunResult r = RunGameVia(BoundedLauncher(), args,
                                   R"({"op":"advance","seconds":2}
{"op":"ad","action":"wait"}
{"op":"set_pref","key":"TotalCoins","int":7}
{"op":"pref","key":"TotalCoins"}
{"op":"load","scene":"Gameplay"}
{"op":"frames","n":2}
{"op":"scene"}
)");
    ASSERT_EQ(r.exitCode, 0) << r.log;
    const auto a = Answers(r);
    ASSERT_EQ(a.size(), 7u) << r.log;
    EXPECT_EQ(a[3]["value"].Int(), 7);
    EXPECT_EQ(a[6]["scene"].String(), "Gameplay") << "a level starts (and logs its start for analytics)";
    EXPECT_NE(r.log.find(odd.says), std::string::npos) << r.log;
    if (odd.replaced) {
        EXPECT_TRUE(fs::is_regular_file(at)) << at;
    }
    fs::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(Cases, NotRegularFilesTest, ::testing::ValuesIn(kOdd),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace bc::e2e
