// Opening the store at start-up when the disk or another program is in the
// way: copies racing to create the store all keep their progress, a full
// disk at start is saved to once space comes back, and a store opened for
// reading shows what it holds and writes nothing.
#include <gtest/gtest.h>

#include <barrier>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "FullDiskVfs.h"
#include "PrefsTestFolder.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {
namespace {

class PreferenceStoreStartupTest : public test::PrefsTestFolder {};

// Several copies started at once on a fresh folder: each one's creation of
// the table must find the others' done, not fail and fall back to memory.
TEST_F(PreferenceStoreStartupTest, StoresCreatedAtTheSameMomentAllPersist) {
    constexpr int kRounds = 20, kCopies = 4;
    std::mutex linesLock;
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) {
        std::lock_guard<std::mutex> hold(linesLock);
        lines.emplace_back(line);
    });
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        file_ = folder_ / ("race" + std::to_string(round) + ".sqlite");
        std::barrier start(kCopies);
        std::vector<bool> persistent(kCopies);
        std::vector<std::thread> copies;
        for (int c = 0; c < kCopies; ++c) {
            copies.emplace_back([&, c] {
                start.arrive_and_wait();
                auto store = PreferenceStore::Open(file_);
                persistent[static_cast<std::size_t>(c)] = store->IsPersistent();
                store->SetInt("Copy" + std::to_string(c), c + 1);
            });
        }
        for (auto& t : copies) t.join();
        for (int c = 0; c < kCopies; ++c) EXPECT_TRUE(persistent[static_cast<std::size_t>(c)]) << "copy " << c;
        auto reopened = PreferenceStore::Open(file_);
        for (int c = 0; c < kCopies; ++c) EXPECT_EQ(reopened->GetInt("Copy" + std::to_string(c)), c + 1);
    }
    Log::SetSink({});
    for (const std::string& line : lines) ADD_FAILURE() << line;
}

TEST_F(PreferenceStoreStartupTest, ADiskFullAtStartIsSavedToOnceSpaceComesBack) {
    test::FullDiskVfs disk;
    disk.full = true;
    auto store = PreferenceStore::Open(file_);
    EXPECT_GT(disk.refusedWrites, 0) << "the fault must reach the store's creation";
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(Log::CountAt(LogLevel::Error), 1u);

    store->SetInt("TotalCoins", 150);
    for (int i = 0; i < 100; ++i) store->Flush();
    EXPECT_EQ(store->DirtyCount(), 1u) << "kept while the disk is full";

    disk.full = false;
    for (int i = 0; i < 100 && store->DirtyCount() > 0; ++i) store->Flush();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->DirtyCount(), 0u);
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file_)->GetInt("TotalCoins"), 150);
}

// An existing store that cannot be written at start still shows the
// player's progress, and what is earned meanwhile goes on top of it.
TEST_F(PreferenceStoreStartupTest, AnExistingStoreOnAFullDiskShowsItsProgressAndSavesLater) {
    {
        auto store = PreferenceStore::Open(file_);
        store->SetInt("TotalCoins", 5000);
        store->SetInt("StarsOfLevel0", 3);
    }
    test::FullDiskVfs disk;
    disk.full = true;
    Log::Clear();
    auto store = PreferenceStore::Open(file_);
    EXPECT_EQ(store->GetInt("TotalCoins"), 5000);
    EXPECT_EQ(store->GetInt("StarsOfLevel0"), 3);
    store->SetInt("TotalCoins", 5100);
    for (int i = 0; i < 100; ++i) store->Flush();
    disk.full = false;
    for (int i = 0; i < 100 && store->DirtyCount() > 0; ++i) store->Flush();
    EXPECT_EQ(store->DirtyCount(), 0u);
    store.reset();
    auto reopened = PreferenceStore::Open(file_);
    EXPECT_EQ(reopened->GetInt("TotalCoins"), 5100);
    EXPECT_EQ(reopened->GetInt("StarsOfLevel0"), 3);
}

TEST_F(PreferenceStoreStartupTest, OpenedForReadingItShowsTheStoreAndNeverWritesIt) {
    {
        auto store = PreferenceStore::Open(file_);
        store->SetInt("TotalCoins", 4321);
        store->SetString("LastSavedTime", "yesterday");
    }
    const std::string before = ReadBytes(file_);
    Log::Clear();
    {
        auto store = PreferenceStore::Open(file_, StoreAccess::ReadOnly);
        EXPECT_TRUE(store->IsReadOnly());
        EXPECT_EQ(store->GetInt("TotalCoins"), 4321);
        EXPECT_EQ(store->GetString("LastSavedTime"), "yesterday");
        store->SetInt("TotalCoins", 1);
        store->Flush();
        EXPECT_EQ(store->GetInt("TotalCoins"), 1);
    }
    EXPECT_EQ(Log::CountAt(LogLevel::Warning) + Log::CountAt(LogLevel::Error), 0u);
    EXPECT_TRUE(ReadBytes(file_) == before);
    EXPECT_EQ(PreferenceStore::Open(file_)->GetInt("TotalCoins"), 4321);
    EXPECT_FALSE(PreferenceStore::Open(folder_ / "absent.sqlite", StoreAccess::ReadOnly)->HasKey("TotalCoins"));
    EXPECT_FALSE(std::filesystem::exists(folder_ / "absent.sqlite"));
}

}  // namespace
}  // namespace bc
