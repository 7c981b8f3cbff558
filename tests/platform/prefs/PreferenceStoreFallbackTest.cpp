// A damaged preference file must never stop the game or vanish: it is moved
// aside whole, logged once, and a fresh store takes its place. A good file
// must never be mistaken for a damaged one.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "PrefsTestFolder.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {
namespace {
namespace fs = std::filesystem;

// Runs raw SQL on the file through a connection of its own, creating the database if there is
// none. A failed ASSERT marks the test as failed but returns only from this helper, so the calling
// test runs on.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The helpers that damage the file are public because the lambdas in DamagedStoreTest::Cases call
// them from outside, on a reference to this class.
class PreferenceStoreFallbackTest : public test::PrefsTestFolder {
public:
    // The lambdas need this accessor: a derived class may not reach the protected file_ through a
    // reference to its base.
    const fs::path& File() const { return file_; }

    // Enough keys for the table to span many pages, so cutting the file loses some.
    void WriteGoodStore() {
        // The store is closed when this function returns, which saves what is still unflushed, so
        // callers can cut the file right away.
        auto store = PreferenceStore::Open(file_);
        for (int i = 0; i < 2000; ++i) store->SetString("Level" + std::to_string(i), "best run " + std::to_string(i));
    }

    void Truncate(double fraction) {
        const std::string bytes = ReadBytes(file_);
        // Guards the premise of the cuts: from more than 40000 bytes, a half keeps at least 20000
        // and a tenth at least 4000, so both leave a file with a full header and missing pages.
        ASSERT_GT(bytes.size(), 40000u);
        WriteBytes(file_, bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * fraction)));
    }
    // A length beyond the end leaves the file whole, since substr stops at the last byte.
    void TruncateTo(std::size_t length) { WriteBytes(file_, ReadBytes(file_).substr(0, length)); }

protected:
    // Finds the damaged files moved aside in the test folder. SQLite's -wal and -shm companions
    // are left out, so one moved store counts as one file even if they went along with it.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder_))
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-") &&
                !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
                found.push_back(entry.path());
        return found;
    }

    // Opens the store anew and expects it on disk, holding the value, without a warning or error.
    // The log is cleared first, so lines from before this call are lost to the test: check those
    // beforehand.
    void ExpectQuietOpenWith(const char* key, int value) {
        Log::Clear();
        auto store = PreferenceStore::Open(file_);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetInt(key), value);
        EXPECT_EQ(Log::CountAt(LogLevel::Warning) + Log::CountAt(LogLevel::Error), 0u);
    }
};

// One way to spoil the file. The name becomes part of the test's name, so it must be unique and
// made of letters and digits; apply leaves the damaged file at File().
struct Damage {
    const char* name;
    std::function<void(PreferenceStoreFallbackTest&)> apply;
};

// The parameter is an index into Cases(), not the Damage itself.
class DamagedStoreTest : public PreferenceStoreFallbackTest, public ::testing::WithParamInterface<int> {
public:
    static const std::vector<Damage>& Cases();
};

const std::vector<Damage>& DamagedStoreTest::Cases() {
    // Built on first use, so the list is ready whenever the instantiation below asks for its size
    // or a name.
    static const std::vector<Damage> cases = {
        {"TruncatedToHalf",
         [](PreferenceStoreFallbackTest& t) {
             t.WriteGoodStore();
             t.Truncate(0.5);
         }},
        {"TruncatedToATenth",
         [](PreferenceStoreFallbackTest& t) {
             t.WriteGoodStore();
             t.Truncate(0.1);
         }},
        {"CutInsideTheHeader",
         [](PreferenceStoreFallbackTest& t) {
             t.WriteGoodStore();
             // SQLite's file header takes 100 bytes, so 50 cuts it in the middle, while 100 in the
             // next case keeps exactly the header and nothing else.
             t.TruncateTo(50);
         }},
        {"OnlyTheHeaderLeft",
         [](PreferenceStoreFallbackTest& t) {
             t.WriteGoodStore();
             t.TruncateTo(100);
         }},
        {"OnlyTheFirstPageLeft",
         [](PreferenceStoreFallbackTest& t) {
             t.WriteGoodStore();
             t.TruncateTo(4096);
         }},
        {"RandomBytes",
         [](PreferenceStoreFallbackTest& t) {
             std::mt19937 random(7);
             std::string bytes(20000, '\0');
             // The fixed seed gives the same bytes on every run, so a failure can be repeated.
             for (char& c : bytes) c = static_cast<char>(random());
             test::PrefsTestFolder::WriteBytes(t.File(), bytes);
         }},
        {"TextFile",
         [](PreferenceStoreFallbackTest& t) { test::PrefsTestFolder::WriteBytes(t.File(), "Coins=100\nStars=3\n"); }},
        {"SomeOtherDatabase",
         [](PreferenceStoreFallbackTest& t) { Exec(t.File(), "CREATE TABLE scores(name TEXT, points INTEGER)"); }},
        {"PreferenceTableOfAnotherShape",
         [](PreferenceStoreFallbackTest& t) { Exec(t.File(), "CREATE TABLE prefs(key TEXT, value TEXT)"); }},
        {"KeyNotUnique",
         [](PreferenceStoreFallbackTest& t) {
             // Without PRIMARY KEY or UNIQUE on key, SQLite would accept the same key twice, so a
             // table with fitting column names must still be refused.
             Exec(t.File(),
                  "CREATE TABLE prefs(key TEXT, kind INTEGER, int_value INTEGER, real_value REAL, text_value TEXT)");
         }},
    };
    return cases;
}

TEST_P(DamagedStoreTest, IsMovedAsideIntactAndReplacedByAFreshStore) {
    Cases()[static_cast<std::size_t>(GetParam())].apply(*this);
    // Taken after the damage and before Open, which moves the file away.
    const std::string damagedBytes = ReadBytes(file_);
    Log::Clear();

    {
        // The inner scope closes the fresh store, so Coins is on disk before the file is opened
        // again below.
        auto store = PreferenceStore::Open(file_);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->KeyCount(), 0u);
        store->SetInt("Coins", 12);
    }
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 1u);
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), 0u);
    EXPECT_EQ(Log::CountContaining("is unreadable"), 1u);

    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Log::CountContaining(aside[0].string()), 1u) << "the log line says where the file went";
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(ReadBytes(aside[0]) == damagedBytes) << "the damaged file must keep its bytes";

    // A second open must find the replacement good: Coins is still 12, and no second file is moved
    // aside.
    ExpectQuietOpenWith("Coins", 12);
    EXPECT_EQ(AsideFiles().size(), 1u);
}

// Range leaves out its end, so the ten cases run as 0 to 9; a case added to Cases() is picked up
// without a change here.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedStoreTest,
                         ::testing::Range(0, static_cast<int>(DamagedStoreTest::Cases().size())), [](const auto& test) {
                             return std::string(DamagedStoreTest::Cases()[static_cast<std::size_t>(test.param)].name);
                         });

TEST_F(PreferenceStoreFallbackTest, GoodFileOpensQuietlyAndStaysPut) {
    {
        auto store = PreferenceStore::Open(file_);
        store->SetInt("Coins", 3);
    }
    ExpectQuietOpenWith("Coins", 3);
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PreferenceStoreFallbackTest, MissingFoldersAreCreated) {
    // file_ itself is redirected, so the quiet open below looks at the same nested path.
    file_ = folder_ / "not" / "yet" / "there" / "prefs.sqlite";
    { PreferenceStore::Open(file_)->SetInt("Coins", 4); }
    ExpectQuietOpenWith("Coins", 4);
}

TEST_F(PreferenceStoreFallbackTest, EmptyFileIsAnEmptyStore) {
    WriteBytes(file_, "");
    { PreferenceStore::Open(file_)->SetInt("Coins", 5); }
    // Must come before the quiet open, which clears the log and would hide an error from the first
    // one.
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 0u);
    ExpectQuietOpenWith("Coins", 5);
    EXPECT_TRUE(AsideFiles().empty());
}

// Longer than one busy wait: a store that treats a lock as damage, or does
// not retry, fails here.
TEST_F(PreferenceStoreFallbackTest, FileLockedByAnotherProgramIsWaitedForNotReset) {
    { PreferenceStore::Open(file_)->SetInt("Coins", 6); }

    // Signals that the lock is held; without the wait, Open could run before the other connection
    // has locked the file and the test would prove nothing.
    std::promise<void> locked;
    std::thread holder([this, &locked] {
        sqlite3* db = nullptr;
        sqlite3_open(file_.c_str(), &db);
        // In exclusive locking mode COMMIT does not give the lock back; closing the connection
        // does, about 1.5 seconds after the signal.
        sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    locked.get_future().wait();
    {
        auto store = PreferenceStore::Open(file_);
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->GetInt("Coins"), 6);
    }
    holder.join();
    EXPECT_EQ(Log::CountAt(LogLevel::Warning) + Log::CountAt(LogLevel::Error), 0u);
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PreferenceStoreFallbackTest, WithNowhereToWriteTheStoreKeepsWorkingInMemory) {
    // A plain file in the folder's place makes creating the path fail even for a privileged user,
    // whom a permission bit would not stop.
    WriteBytes(folder_ / "blocker", "a file where a folder should be");
    file_ = folder_ / "blocker" / "prefs.sqlite";
    auto store = PreferenceStore::Open(file_);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 1u);
    store->SetInt("Coins", 7);
    // Flushing with no file behind the store must neither lose the value nor touch the blocker.
    store->Flush();
    EXPECT_EQ(store->GetInt("Coins"), 7);
    EXPECT_EQ(ReadBytes(folder_ / "blocker"), "a file where a folder should be");
}

}  // namespace
}  // namespace bc
