/*
 * Walks DataFolder through the places it can take its path from, in falling priority: the
 * override, XDG_DATA_HOME, HOME and the temp folder, then tests the lock that claims the folder.
 * The lookup tests steer it with ScopedEnv or SetOverride into the fixture's own folder_, and
 * check both the returned path and that the directory now exists. Override and claim are static
 * state that outlives a test, so they are undone before the next one.
 */
#include "platform/core/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "PrefsTestFolder.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {
namespace {
namespace fs = std::filesystem;

// Sets or unsets an environment variable for one test and puts it back.
class ScopedEnv {
public:
    // Keeps the name pointer without copying it, so the string must outlive this object. A null
    // value unsets the variable.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may not survive the setenv or
        // unsetenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    // Empty when the variable was not set at all, which is kept apart from one set to an empty
    // value.
    std::optional<std::string> old_;
};

class DataFolderTest : public test::PrefsTestFolder {
protected:
    void TearDown() override {
        // Without this the override would still win in the next test and hide the environment it
        // sets up.
        DataFolder::SetOverride({});
        PrefsTestFolder::TearDown();
    }
};

TEST_F(DataFolderTest, OverrideWinsAndIsCreated) {
    // Set as well, so that the override is seen to win over a usable alternative.
    ScopedEnv xdg("XDG_DATA_HOME", (folder_ / "xdg").c_str());
    DataFolder::SetOverride(folder_ / "from-command-line");
    EXPECT_EQ(DataFolder::Path(), folder_ / "from-command-line");
    EXPECT_TRUE(fs::is_directory(folder_ / "from-command-line"));
    EXPECT_EQ(PreferenceStore::DefaultFile(), folder_ / "from-command-line" / "prefs.sqlite");
}

TEST_F(DataFolderTest, XdgDataHomeIsHonoured) {
    ScopedEnv xdg("XDG_DATA_HOME", (folder_ / "xdg").c_str());
    EXPECT_EQ(DataFolder::Path(), folder_ / "xdg" / "backcountry");
    EXPECT_TRUE(fs::is_directory(folder_ / "xdg" / "backcountry"));
}

TEST_F(DataFolderTest, HomeIsTheFallbackWhenXdgIsUnsetOrRelative) {
    // Stays in force across both blocks below, while each inner guard changes only XDG_DATA_HOME.
    ScopedEnv home("HOME", folder_.c_str());
    const fs::path expected = folder_ / ".local" / "share" / "backcountry";
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(DataFolder::Path(), expected);
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(DataFolder::Path(), expected);
        // The ignored relative value is named in the log, once.
        EXPECT_EQ(Log::CountContaining("relative/data"), 1u);
    }
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(DataFolderTest, WithoutAnyHomeTheTempFolderIsUsedWithAWarning) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    // Keeps the fallback inside the test's folder instead of the machine's shared temp directory.
    ScopedEnv tmp("TMPDIR", folder_.c_str());
    EXPECT_EQ(DataFolder::Path(), folder_ / "backcountry-data");
    EXPECT_TRUE(fs::is_directory(folder_ / "backcountry-data"));
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), 1u);
}

// The lock is what a second game process meets: another open of the lock
// file cannot take it while this process holds it.
TEST_F(DataFolderTest, ClaimingHoldsTheFolderUntilReleased) {
    DataFolder::SetOverride(folder_);
    // flock belongs to the open file description, so a second open conflicts even within one
    // process. LOCK_NB makes the attempt return at once, and the close drops any lock it won.
    // There is no O_CREAT, so the lock file must already exist, also after a release.
    const auto othersTry = [&] {
        const int fd = ::open((folder_ / DataFolder::kLockFileName).c_str(), O_RDWR);
        const bool taken = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        return taken;
    };
    EXPECT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::Owned);
    EXPECT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::Owned) << "claiming again is harmless";
    EXPECT_FALSE(othersTry());
    DataFolder::ReleaseFolder();
    EXPECT_TRUE(othersTry());

    // Now the roles are swapped: this descriptor holds the lock, and ClaimFolder has to report
    // that and name the folder in its detail text.
    const int other = ::open((folder_ / DataFolder::kLockFileName).c_str(), O_RDWR);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    std::string detail;
    EXPECT_EQ(DataFolder::ClaimFolder(&detail), DataFolder::Claim::HeldElsewhere);
    EXPECT_NE(detail.find(folder_.string()), std::string::npos) << detail;
    ::close(other);
    // Closing the only descriptor for that open gave up its lock, so the claim succeeds again.
    EXPECT_EQ(DataFolder::ClaimFolder(), DataFolder::Claim::Owned);
    DataFolder::ReleaseFolder();
}

}  // namespace
}  // namespace bc
