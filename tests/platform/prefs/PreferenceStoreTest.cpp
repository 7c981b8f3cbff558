/*
 * Checks what a preference store promises its callers: values come back exactly, from memory and
 * from a reopened file, and a key holds one kind at a time. Shared sample lists are written by
 * WriteSamples and compared by ExpectSamples, so both kinds of store face the same awkward keys
 * and values. Other tests count dirty keys to see which writes are real changes, or open the file
 * with SQLite directly to make writes fail and to plant rows the store cannot read. The log,
 * cleared by the folder fixture before each test, is part of what is checked.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "PrefsTestFolder.h"

namespace bc {
namespace {
using namespace std::string_literals;

struct IntCase {
    std::string key;
    int value;
};
struct FloatCase {
    std::string key;
    float value;
};
struct StringCase {
    std::string key;
    std::string value;
};

// Keys that differ only in case or order must stay apart; the awkward values
// are the ones a careless encoding loses.
const std::vector<IntCase> kInts = {
    {"StarsOfLevel1", 3},
    {"1StarsOfLevel", -7},
    {"starsoflevel1", 0},
    {"Coins", std::numeric_limits<int>::max()},
    {"Debt", std::numeric_limits<int>::min()},
    {"", 42},
};
// The NaN carries extra payload bits (0x1234), which survive only if the value is stored bit for
// bit.
const std::vector<FloatCase> kFloats = {
    {"BestTime", 0.1f},
    {"NegativeZero", -0.0f},
    {"Tiny", std::numeric_limits<float>::denorm_min()},
    {"Huge", std::numeric_limits<float>::max()},
    {"Endless", -std::numeric_limits<float>::infinity()},
    {"Odd NaN", std::bit_cast<float>(0x7fc01234u)},
};
// The s suffix keeps the full length of the texts with a NUL inside; a plain literal turned into a
// string would stop at the NUL.
const std::vector<StringCase> kStrings = {
    {"Name", ""},
    {"Trail", "Gänsefüßchen — 山道 🚙"},
    {"With\0Nul"s, "before\0after"s},
    {"Ключ", "value"},
};

void WriteSamples(PreferenceStore& store) {
    for (const auto& c : kInts) store.SetInt(c.key, c.value);
    for (const auto& c : kFloats) store.SetFloat(c.key, c.value);
    for (const auto& c : kStrings) store.SetString(c.key, c.value);
}

void ExpectSamples(const PreferenceStore& store) {
    for (const auto& c : kInts) {
        // GetInt alone cannot tell a stored 0, as under "starsoflevel1", from a key that was never
        // written.
        EXPECT_TRUE(store.HasKey(c.key)) << c.key;
        EXPECT_EQ(store.GetInt(c.key), c.value) << c.key;
    }
    // Compared as bits because NaN never equals itself, and -0.0f equals 0.0f, which would hide a
    // lost sign.
    for (const auto& c : kFloats)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store.GetFloat(c.key)), std::bit_cast<std::uint32_t>(c.value)) << c.key;
    for (const auto& c : kStrings) EXPECT_EQ(store.GetString(c.key), c.value) << c.key;
    // 6 + 6 + 4 = 16 keys. A key used in two lists would be overwritten and leave the count short,
    // so keys added to the samples must differ across all three.
    EXPECT_EQ(store.KeyCount(), kInts.size() + kFloats.size() + kStrings.size());
}

class PreferenceStoreTest : public test::PrefsTestFolder {};

TEST_F(PreferenceStoreTest, KeysNeverWrittenReadZeroAndAreNotCreatedByReading) {
    auto store = PreferenceStore::InMemory();
    EXPECT_EQ(store->GetInt("Coins"), 0);
    EXPECT_EQ(store->GetFloat("Coins"), 0.0f);
    EXPECT_EQ(store->GetString("Coins"), "");
    EXPECT_FALSE(store->HasKey("Coins"));
    EXPECT_EQ(store->KeyCount(), 0u);
}

TEST_F(PreferenceStoreTest, ValuesRoundTripInMemory) {
    auto store = PreferenceStore::InMemory();
    WriteSamples(*store);
    ExpectSamples(*store);
    EXPECT_FALSE(store->HasKey("StarsOfLevel2"));
}

// Covers three ways to disk: first insert, update of existing rows, and saving on close. Coins
// goes from the int maximum to 5 and back, and Name from empty to Ada and back, so the final state
// matches the samples again.
TEST_F(PreferenceStoreTest, ValuesSurviveCloseAndReopen) {
    {
        auto store = PreferenceStore::Open(file_);
        ASSERT_TRUE(store->IsPersistent());
        WriteSamples(*store);
        store->Flush();
        // The second flush updates rows that exist already.
        store->SetInt("Coins", 5);
        store->SetString("Name", "Ada");
        store->Flush();
        // Left unflushed: closing the store saves them.
        store->SetInt("Coins", std::numeric_limits<int>::max());
        store->SetString("Name", "");
    }
    auto store = PreferenceStore::Open(file_);
    ExpectSamples(*store);
    // Loading the saved values must not mark them as changed.
    EXPECT_EQ(store->DirtyCount(), 0u);
    EXPECT_EQ(Log::CountAt(LogLevel::Warning) + Log::CountAt(LogLevel::Error), 0u);
}

// Read from a reopened file, so the kind has to be stored along with the value. Nothing is
// converted: Stars holds the int 3, yet GetFloat gives 0.0, not 3.0.
TEST_F(PreferenceStoreTest, ReadingWithTheOtherKindGivesThatKindsZero) {
    {
        auto store = PreferenceStore::Open(file_);
        store->SetInt("Stars", 3);
        store->SetFloat("Time", 12.5f);
        store->SetString("Name", "Ada");
        store->SetString("Changed", "text");
        store->SetInt("Changed", 4);  // the last kind written is the one kept
    }
    auto store = PreferenceStore::Open(file_);
    EXPECT_EQ(store->GetFloat("Stars"), 0.0f);
    EXPECT_EQ(store->GetString("Stars"), "");
    EXPECT_EQ(store->GetInt("Time"), 0);
    EXPECT_EQ(store->GetString("Time"), "");
    EXPECT_EQ(store->GetInt("Name"), 0);
    EXPECT_EQ(store->GetFloat("Name"), 0.0f);
    EXPECT_EQ(store->GetInt("Changed"), 4);
    EXPECT_EQ(store->GetString("Changed"), "");
}

TEST_F(PreferenceStoreTest, OnlyRealChangesBecomeDirty) {
    auto store = PreferenceStore::InMemory();
    store->SetInt("Fresh", 0);  // a new key is a change even at the zero value
    store->SetFloat("Time", 0.0f);
    store->SetString("Name", "");
    EXPECT_EQ(store->DirtyCount(), 3u);
    store->SetInt("Fresh", 1);  // changed twice before a flush: still one write
    EXPECT_EQ(store->DirtyCount(), 3u);
    store->Flush();
    EXPECT_EQ(store->DirtyCount(), 0u);

    // Writing the value a key already holds leaves the count at 0, so there is nothing to save.
    store->SetInt("Fresh", 1);
    store->SetFloat("Time", 0.0f);
    store->SetString("Name", "");
    EXPECT_EQ(store->DirtyCount(), 0u);

    // -0.0f == 0.0f is true, so a plain comparison would miss this change.
    store->SetFloat("Time", -0.0f);
    EXPECT_EQ(store->DirtyCount(), 1u);
    // Fresh held the int 1. It joins Time among the dirty keys, making two.
    store->SetFloat("Fresh", 1.0f);  // same number, other kind
    EXPECT_EQ(store->DirtyCount(), 2u);
    store->Flush();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    store->SetFloat("Nan", nan);
    store->Flush();
    // NaN != NaN, so a plain comparison would make this key dirty on every write.
    store->SetFloat("Nan", nan);
    EXPECT_EQ(store->DirtyCount(), 0u);
}

// The store stays open throughout while a second connection adds and later drops a trigger that
// rejects inserts. Coins already has a row and Name is new, so the waiting changes include one of
// each.
TEST_F(PreferenceStoreTest, FailedFlushLogsOnceAndKeepsTheChangesForLater) {
    auto store = PreferenceStore::Open(file_);
    store->SetInt("Coins", 1);
    store->Flush();

    // Another program makes every write fail for a while.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
                     "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'disk says no'); END;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    store->SetInt("Coins", 2);
    store->SetString("Name", "Ada");
    store->Flush();
    // The second failure must add no line, or a lasting fault would fill the log with every flush.
    store->Flush();
    EXPECT_EQ(store->DirtyCount(), 2u);
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 1u);
    // SQLite's own message has to reach the log line.
    EXPECT_EQ(Log::CountContaining("disk says no"), 1u);
    EXPECT_EQ(store->GetInt("Coins"), 2);

    ASSERT_EQ(sqlite3_exec(other, "DROP TRIGGER no_insert", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    store->Flush();
    EXPECT_EQ(store->DirtyCount(), 0u);
    // Closes the store, so the values below come from the file and not from its memory.
    store.reset();

    auto reopened = PreferenceStore::Open(file_);
    EXPECT_EQ(reopened->GetInt("Coins"), 2);
    EXPECT_EQ(reopened->GetString("Name"), "Ada");
    // The log was not cleared in between, so this is still the one error from the failed flushes:
    // recovery and reopening added none.
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 1u);
}

TEST_F(PreferenceStoreTest, StoredValuesOfUnknownShapeAreSkippedWithOneWarningAndKept) {
    { PreferenceStore::Open(file_)->SetInt("Coins", 7); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
    // Two rows the store cannot take: kind 9, and an int of 5000000000, above the int maximum of
    // 2147483647.
    ASSERT_EQ(
        sqlite3_exec(
            db, "INSERT INTO prefs(key, kind, int_value) VALUES('FromTheFuture', 9, 1), ('TooBig', 1, 5000000000);",
            nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);

    auto store = PreferenceStore::Open(file_);
    EXPECT_EQ(store->GetInt("Coins"), 7);
    EXPECT_FALSE(store->HasKey("FromTheFuture"));
    EXPECT_FALSE(store->HasKey("TooBig"));
    EXPECT_EQ(Log::CountAt(LogLevel::Warning), 1u);
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 0u);
    // Both rows share one warning that gives their number, and Coins still loads beside them.
    EXPECT_EQ(Log::CountContaining("skipped 2 stored values"), 1u);
}

}  // namespace
}  // namespace bc
