// One game per data folder, through the real binary: a second copy started
// on a folder another copy is playing from says so and stops (or, with
// --no-save, plays on the stored progress and saves nothing); a folder on a
// read-only disk still shows the progress it holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "e2e/RunGame.h"
#include "helpers/ChildProcess.h"
#include "helpers/prefs_round.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc::e2e {
namespace {
namespace fs = std::filesystem;

void Seed(const std::string& dataDir) {
    auto store = PreferenceStore::Open(fs::path(dataDir) / "prefs.sqlite");
    store->SetInt("TotalCoins", 4321);
    store->SetInt("StarsOfLevel0", 3);
    store->SetInt("UnlockedLevelsCount", 5);
}

int IntAnswer(const RunResult& r, std::size_t i) {
    const auto answers = Answers(r);
    return i < answers.size() ? answers[i]["value"].Int(-1) : -1;
}

const char* kReadProgress = R"({"op":"pref","key":"TotalCoins"}
{"op":"pref","key":"StarsOfLevel0"}
{"op":"pref","key":"UnlockedLevelsCount"}
)";

// The first copy is a real game waiting on its script; it holds the folder
// until its standard input closes.
class RunningCopy {
public:
    explicit RunningCopy(const std::string& dataDir) {
        const std::string command =
            std::string("'") + BC_BACKCOUNTRY + "' --headless --data-dir '" + dataDir + "' --script - > /dev/null 2>&1";
        pipe_ = popen(command.c_str(), "w");
        // Its answer to a first command means it is up and holds the folder.
        const fs::path lock = fs::path(dataDir) / "backcountry.lock";
        for (int i = 0; i < 600 && !Holds(lock); ++i) usleep(50 * 1000);
    }
    ~RunningCopy() {
        if (pipe_) pclose(pipe_);
    }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;
    void Send(const std::string& line) {
        std::fputs((line + "\n").c_str(), pipe_);
        std::fflush(pipe_);
    }

private:
    static bool Holds(const fs::path& lock) {
        std::ifstream in(lock);
        std::string pid;
        return in >> pid && !pid.empty();
    }
    FILE* pipe_ = nullptr;
};

TEST(DataFolderOwnershipTest, ASecondCopyOnTheSameFolderSaysSoAndStops) {
    const std::string dir = FreshDataDir("second-copy");
    Seed(dir);
    RunningCopy first(dir);
    const RunResult second = RunGame({"--headless", "--data-dir", dir, "--script", "-"}, kReadProgress);
    EXPECT_EQ(second.exitCode, 3) << second.log;
    EXPECT_TRUE(second.answers.empty()) << "the second copy must not play";
    EXPECT_NE(second.log.find("another backcountry (process "), std::string::npos) << second.log;
    EXPECT_NE(second.log.find("is using the data folder " + dir), std::string::npos) << second.log;
    EXPECT_NE(second.log.find("--no-save"), std::string::npos) << second.log;
    const RunResult demo = RunGame({"--headless", "--data-dir", dir}, "");
    EXPECT_EQ(demo.exitCode, 3) << demo.log;
}

TEST(DataFolderOwnershipTest, WithNoSaveTheSecondCopyShowsTheProgressAndWritesNothing) {
    const std::string dir = FreshDataDir("no-save");
    Seed(dir);
    RunningCopy first(dir);
    const RunResult second = RunGame({"--headless", "--no-save", "--data-dir", dir, "--script", "-"},
                                     std::string(kReadProgress) + R"({"op":"set_pref","key":"TotalCoins","int":1}
{"op":"frames","n":3}
)");
    EXPECT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(IntAnswer(second, 0), 4321);
    EXPECT_EQ(IntAnswer(second, 1), 3);
    EXPECT_EQ(IntAnswer(second, 2), 5);
    EXPECT_NE(second.log.find("without saving"), std::string::npos) << second.log;
    first.Send(R"({"op":"quit"})");
    EXPECT_EQ(PreferenceStore::Open(fs::path(dir) / "prefs.sqlite")->GetInt("TotalCoins"), 4321);
}

TEST(DataFolderOwnershipTest, ACopyStartedAfterTheFirstEndsPlaysAndSaves) {
    const std::string dir = FreshDataDir("after-first");
    Seed(dir);
    { RunningCopy first(dir); }
    const RunResult next = RunGame({"--headless", "--data-dir", dir, "--script", "-"},
                                   R"({"op":"set_pref","key":"TotalCoins","int":4400}
{"op":"frames","n":2}
)");
    EXPECT_EQ(next.exitCode, 0) << next.log;
    EXPECT_EQ(PreferenceStore::Open(fs::path(dir) / "prefs.sqlite")->GetInt("TotalCoins"), 4400);
}

// The data folder is mounted read-only for the game alone (its own mount
// namespace), so even a game run as root cannot write there.
class ReadOnlyDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("unshare -m true > /dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespaces here";
        wrapper_ = fs::temp_directory_path() / ("bc-ro-run-" + std::to_string(getpid()) + ".sh");
        std::ofstream(wrapper_) << "#!/bin/sh\ndir=$1; shift\nmount --bind -o ro \"$dir\" \"$dir\" && exec \"$@\"\n";
        fs::permissions(wrapper_, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove(wrapper_); }

    RunResult RunReadOnly(const std::string& dir, const std::string& script) {
        return RunGameVia("unshare -m '" + wrapper_.string() + "' '" + dir + "' '" + BC_BACKCOUNTRY + "'",
                          {"--headless", "--data-dir", dir, "--script", "-"}, script);
    }

    fs::path wrapper_;
};

TEST_F(ReadOnlyDiskTest, TheStoredProgressShowsWithOneWarningThatNothingIsSaved) {
    const std::string dir = FreshDataDir("read-only");
    Seed(dir);
    const RunResult r = RunReadOnly(dir, kReadProgress);
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_EQ(IntAnswer(r, 0), 4321);
    EXPECT_EQ(IntAnswer(r, 1), 3);
    EXPECT_EQ(IntAnswer(r, 2), 5);
    std::size_t warnings = 0;
    for (std::size_t at = r.log.find("nothing will be saved"); at != std::string::npos;
         at = r.log.find("nothing will be saved", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u) << r.log;
}

// A game that died mid-run leaves its last saves in the write-ahead log; on
// a read-only disk with no log index beside it, they must still be read.
TEST_F(ReadOnlyDiskTest, SavesStillInTheWriteAheadLogAreRead) {
    const std::string dir = FreshDataDir("read-only-wal");
    const fs::path file = fs::path(dir) / "prefs.sqlite";
    int reported = 0;
    {
        test::ChildProcess writer(test::HelperPath("prefs_writer"), {file.string()});
        ASSERT_TRUE(writer.started());
        for (int i = 0; i < 5; ++i) reported = std::atoi(writer.ReadLine().c_str());
        ASSERT_TRUE(writer.Kill());
    }
    ASSERT_GT(fs::file_size(fs::path(dir) / "prefs.sqlite-wal"), 0u);
    fs::remove(fs::path(dir) / "prefs.sqlite-shm");
    const RunResult r = RunReadOnly(dir, R"({"op":"pref","key":"Round"})");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_GE(IntAnswer(r, 0), reported) << r.log;
    EXPECT_GE(fs::file_size(fs::path(dir) / "prefs.sqlite-wal"), 1u) << "the log is left as it was";
}

}  // namespace
}  // namespace bc::e2e
