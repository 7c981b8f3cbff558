// Pulls the plug on a process in the middle of saving, again and again: the
// store must always reopen cleanly, keep every round it reported saved, and
// never hold half a round.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>

#include "PrefsTestFolder.h"
#include "helpers/ChildProcess.h"
#include "helpers/prefs_round.h"
#include "platform/prefs/PreferenceStore.h"

extern char** environ;

namespace bc {
namespace {
using Clock = std::chrono::steady_clock;

// The rounds prefs_writer reports as saved, read from its stdout pipe.
class ReportReader {
public:
    explicit ReportReader(int fd) : fd_(fd) {}
    ~ReportReader() { close(fd_); }
    ReportReader(const ReportReader&) = delete;
    ReportReader& operator=(const ReportReader&) = delete;

    // Reads until the deadline, the end of the pipe, or (if asked) the first report.
    void ReadUntil(Clock::time_point deadline, bool stopAtFirstReport) {
        while (!ended_ && !(stopAtFirstReport && reports_ > 0)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            ReadSome();
        }
    }
    void ReadToEnd() {
        while (!ended_) ReadSome();
    }
    int LastReported() const { return last_; }
    int Reports() const { return reports_; }

private:
    void ReadSome() {
        char chunk[4096];
        const ssize_t n = read(fd_, chunk, sizeof chunk);
        if (n <= 0) {
            ended_ = true;
            return;
        }
        pending_.append(chunk, static_cast<std::size_t>(n));
        // A line cut by the kill has no newline and is not a report.
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
            last_ = std::stoi(pending_.substr(0, end));
            ++reports_;
        }
    }

    int fd_;
    bool ended_ = false;
    std::string pending_;
    int last_ = 0;
    int reports_ = 0;
};

pid_t SpawnWriter(const std::filesystem::path& file, int& stdoutFd) {
    return test::SpawnWithOutputPipe(test::HelperPath("prefs_writer"), {file.string()}, stdoutFd);
}

class PreferenceStoreCrashTest : public test::PrefsTestFolder {};

TEST_F(PreferenceStoreCrashTest, KilledWhileSavingLosesNoReportedRoundAndNeverHalfARound) {
    std::mt19937 random(1234);
    int reported = 0;
    int previous = 0;
    for (int attempt = 0; attempt < 30; ++attempt) {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        int fd = -1;
        const pid_t pid = SpawnWriter(file_, fd);
        ASSERT_GT(pid, 0) << "cannot start " << BC_HELPER_DIR << "/prefs_writer";
        ReportReader reader(fd);

        // Every sixth kill lands at start-up, while the store is opened or created.
        const bool duringStartUp = attempt % 6 == 5;
        if (!duringStartUp) {
            reader.ReadUntil(Clock::now() + std::chrono::seconds(10), true);
            ASSERT_GT(reader.Reports(), 0) << "prefs_writer never reported a save";
        }
        const int delayMs = std::uniform_int_distribution<int>(0, duringStartUp ? 5 : 30)(random);
        reader.ReadUntil(Clock::now() + std::chrono::milliseconds(delayMs), false);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        reader.ReadToEnd();
        ASSERT_TRUE(WIFSIGNALED(status)) << "prefs_writer stopped by itself with status " << WEXITSTATUS(status);
        reported = std::max(reported, reader.LastReported());

        Log::Clear();
        auto store = PreferenceStore::Open(file_);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_EQ(Log::CountAt(LogLevel::Warning) + Log::CountAt(LogLevel::Error), 0u);
        const int saved = store->GetInt(test::kRoundKey);
        EXPECT_GE(saved, reported);
        EXPECT_GE(saved, previous);
        if (saved > 0) {
            EXPECT_EQ(test::RoundMismatch(*store), "") << "round " << saved;
        } else {
            EXPECT_EQ(store->KeyCount(), 0u);
        }
        previous = saved;
    }
    EXPECT_GT(reported, 30) << "the writer hardly got to save";
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace bc
