// The cache folder keeps whole entries or nothing: a reader never takes a
// damaged, short or foreign file for the entry it asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/CacheFolder.h"
#include "platform/core/Log.h"

namespace bc {
namespace {
namespace fs = std::filesystem;

// Gives each test an empty cache folder of its own. The process id in the name keeps test programs
// that run at the same time out of each other's files.
class CacheFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        folder = fs::path(::testing::TempDir()) / ("bc-cache-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        CacheFolder::SetOverride(folder);
    }
    void TearDown() override {
        // The override is static; if it stayed set, later tests would keep using a folder that is
        // deleted on the next line.
        CacheFolder::SetOverride({});
        fs::remove_all(folder);
    }
    // Reads the file as it lies on disk, with whatever Write put around the payload. The stream
    // iterators keep whitespace bytes, which formatted reading would drop.
    std::vector<char> FileBytes() const {
        std::ifstream in(folder / "entry.bin", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Truncating matters for the damage that shortens the file: without it, the old tail would
    // remain. The temporary stream closes at the end of the statement, so the bytes are on file
    // before Read looks.
    void SetFileBytes(const std::vector<char>& bytes) const {
        std::ofstream(folder / "entry.bin", std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));
    }
    fs::path folder;
    // The zero bytes and the 250 would show up any handling of the payload as text, such as
    // stopping at the first zero.
    const std::vector<std::uint8_t> payload{1, 2, 3, 250, 0, 7, 42, 9, 9, 9, 0, 1};
};

TEST_F(CacheFolderTest, AnEntryReadsBackAsWrittenAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(CacheFolder::Write("entry.bin", 77, payload));
    const auto back = CacheFolder::Read("entry.bin", 77);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, payload);
    std::vector<std::string> names;
    // Lists the whole folder, so a leftover under any other name makes the comparison fail.
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"entry.bin"});
    // Written again (another run, a newer entry): the new one replaces it.
    ASSERT_TRUE(CacheFolder::Write("entry.bin", 78, {5, 6}));
    EXPECT_EQ(*CacheFolder::Read("entry.bin", 78), (std::vector<std::uint8_t>{5, 6}));
    EXPECT_FALSE(CacheFolder::Read("entry.bin", 77));
}

// One way to spoil a file: apply edits the raw bytes in place. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct Damage {
    const char* name;
    std::function<void(std::vector<char>&)> apply;
};

class CacheFolderDamage : public CacheFolderTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(CacheFolderDamage, IsIgnored) {
    // Each case starts from a valid entry and reads with the right key, so a refusal can only come
    // from the damage.
    ASSERT_TRUE(CacheFolder::Write("entry.bin", 77, payload));
    std::vector<char> bytes = FileBytes();
    GetParam().apply(bytes);
    SetFileBytes(bytes);
    EXPECT_FALSE(CacheFolder::Read("entry.bin", 77));
}

// The cases call for different checks. Cutting or adding one byte changes the length, while the
// flipped bit leaves the length as it was and can be noticed only by checking the content.
INSTANTIATE_TEST_SUITE_P(Cases, CacheFolderDamage,
                         ::testing::Values(Damage{"Empty", [](std::vector<char>& b) { b.clear(); }},
                                           Damage{"HeaderOnly", [](std::vector<char>& b) { b.resize(20); }},
                                           Damage{"CutShort", [](std::vector<char>& b) { b.pop_back(); }},
                                           Damage{"LongerThanItSays", [](std::vector<char>& b) { b.push_back(0); }},
                                           Damage{"FlippedPayloadByte",
                                                  [](std::vector<char>& b) { b[b.size() - 3] ^= 0x10; }},
                                           Damage{"OtherFormat", [](std::vector<char>& b) { b[7] = '0'; }},
                                           Damage{"NotACacheFile", [](std::vector<char>& b) { b.assign(64, 'x'); }}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CacheFolderTest, AHugeFileInAnEntrysPlaceIsNotReadIn) {
    ASSERT_TRUE(CacheFolder::Write("entry.bin", 77, payload));
    // The size is 2^32 bytes, 4 GiB. The cast comes first because shifting a 32-bit int by 32 is
    // undefined.
    fs::resize_file(folder / "entry.bin", std::uintmax_t(1) << 32);  // sparse: takes no disk
    EXPECT_FALSE(CacheFolder::Read("entry.bin", 77));
}

TEST_F(CacheFolderTest, AnEntryMadeForAnotherKeyOrNeverMadeIsNotFound) {
    EXPECT_FALSE(CacheFolder::Read("entry.bin", 77));
    ASSERT_TRUE(CacheFolder::Write("entry.bin", 77, payload));
    // The file is there and whole, but it was written for key 77, so the name alone must not be
    // enough to find it.
    EXPECT_FALSE(CacheFolder::Read("entry.bin", 76));
}

TEST_F(CacheFolderTest, AFolderThatCannotBeMadeKeepsNothing) {
    // A plain file stands where a parent folder would be needed, so the folder cannot be created.
    // Both calls must answer with failure and not throw.
    std::ofstream(folder.string() + "-file") << "in the way";
    CacheFolder::SetOverride(folder.string() + "-file/below");
    EXPECT_FALSE(CacheFolder::Write("entry.bin", 1, payload));
    EXPECT_FALSE(CacheFolder::Read("entry.bin", 1));
    // This file lies beside the test's folder, not in it, so TearDown would leave it behind.
    fs::remove(folder.string() + "-file");
}

TEST(CacheFolderPath, FollowsXdgThenHome) {
    CacheFolder::SetOverride({});
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    // Copies are taken because the setenv calls below may invalidate the pointers that getenv
    // returned.
    const std::string savedXdg = xdg ? xdg : "", savedHome = home ? home : "";
    const fs::path base = fs::path(::testing::TempDir()) / ("bc-cachehome-" + std::to_string(::getpid()));
    ::setenv("XDG_CACHE_HOME", (base / "xdg").c_str(), 1);
    ::setenv("HOME", (base / "home").c_str(), 1);
    EXPECT_EQ(CacheFolder::Path(), base / "xdg" / "backcountry");
    ::setenv("XDG_CACHE_HOME", "relative/is/ignored", 1);
    // A relative XDG_CACHE_HOME does not count, so the path falls back to .cache under HOME.
    EXPECT_EQ(CacheFolder::Path(), base / "home" / ".cache" / "backcountry");
    // Unset and empty are different states of a variable, so one that was not set before is
    // removed, not restored as an empty string.
    if (xdg) ::setenv("XDG_CACHE_HOME", savedXdg.c_str(), 1);
    else ::unsetenv("XDG_CACHE_HOME");
    if (home) ::setenv("HOME", savedHome.c_str(), 1);
    fs::remove_all(base);
}

}  // namespace
}  // namespace bc
