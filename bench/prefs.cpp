// Preference store costs on the frame: reading a key, the flush that finds
// nothing to do, and a frame that changes 16 floats next to a bare SQLite
// transaction doing the same 16 upserts (WAL, synchronous NORMAL, prepared).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/AllocationCounter.h"

namespace {
namespace fs = std::filesystem;

// Store files live in a temp folder removed at exit.
const fs::path& BenchFolder() {
    // Built on the first call and destroyed at program exit. mkdtemp rewrites the X's in place,
    // which is why the pattern is a mutable string.
    static struct Folder {
        fs::path path;
        Folder() {
            std::string pattern = (fs::temp_directory_path() / "bc-bench-prefs-XXXXXX").string();
            if (mkdtemp(pattern.data()) != nullptr) path = pattern;
        }
        // The error_code overload reports a failed removal through ec instead of throwing out of a
        // destructor during exit.
        ~Folder() {
            std::error_code ec;
            fs::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

// Built once and kept until exit, so the timed frames spend nothing on making key strings and can
// hand out pointers to them.
const std::array<std::string, 16>& FrameKeys() {
    static const std::array<std::string, 16> keys = [] {
        std::array<std::string, 16> k;
        for (std::size_t i = 0; i < k.size(); ++i) k[i] = "Wheel" + std::to_string(i) + "BestSlip";
        return k;
    }();
    return keys;
}

// Deletes the named file first, because the benchmark library may call a benchmark function
// several times and each call should start from the same 517 keys.
std::unique_ptr<bc::PreferenceStore> OpenFilled(const char* name) {
    fs::remove(BenchFolder() / name);
    auto store = bc::PreferenceStore::Open(BenchFolder() / name);
    // A play-worn store: a few hundred keys besides the ones measured.
    for (int i = 0; i < 500; ++i) store->SetInt("StarsOfLevel" + std::to_string(i), i % 4);
    // The measured keys exist before timing starts, so timed frames change values rather than add
    // keys.
    for (const std::string& key : FrameKeys()) store->SetFloat(key, 0.0f);
    store->SetInt("Coins", 1250);
    store->Flush();
    return store;
}

void BM_GetExistingInt(benchmark::State& state) {
    auto store = OpenFilled("get.sqlite");
    const std::string_view key = "Coins";
    for (auto _ : state) benchmark::DoNotOptimize(store->GetInt(key));
}
BENCHMARK(BM_GetExistingInt);

void BM_FlushNothingDirty(benchmark::State& state) {
    auto store = OpenFilled("idle.sqlite");
    // OpenFilled stored 1250, so 1251 is a real change.
    store->SetInt("Coins", 1251);  // the first flush after a change is not steady state
    store->Flush();
    const bc::bench::AllocationScope allocations;
    for (auto _ : state) store->Flush();
    // The count is already divided by the iterations, so the counter carries no averaging flag;
    // adding one would divide twice.
    state.counters["allocs/flush"] =
        benchmark::Counter(static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FlushNothingDirty);

void BM_Frame16Floats_PreferenceStore(benchmark::State& state) {
    auto store = OpenFilled("ours.sqlite");
    float value = 1.0f;
    const auto frame = [&] {
        // Moves every key to a new value each frame: key 3 gets 5.0 in the first frame (2 + 3) and
        // 6.0 in the next.
        value += 1.0f;
        for (std::size_t i = 0; i < FrameKeys().size(); ++i)
            store->SetFloat(FrameKeys()[i], value + static_cast<float>(i));
        store->Flush();
    };
    frame();  // grows the dirty list once
    const bc::bench::AllocationScope allocations;
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_Frame16Floats_PreferenceStore);

// The same 16 rows in the same table layout, written straight with SQLite.
void BM_Frame16Floats_BareSqlite(benchmark::State& state) {
    const fs::path file = BenchFolder() / "bare.sqlite";
    // The CREATE TABLE below has no IF NOT EXISTS, so a file left by an earlier call has to go
    // first.
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
                 "real_value REAL, text_value TEXT) WITHOUT ROWID;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_prepare_v3(db, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin, nullptr);
    // Prepared once and rebound per row. A key's first write inserts; later ones take the conflict
    // branch and overwrite the other four columns.
    sqlite3_prepare_v3(db,
                       "INSERT INTO prefs(key, kind, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
                       "real_value = excluded.real_value, text_value = excluded.text_value",
                       -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    sqlite3_prepare_v3(db, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit, nullptr);
    float value = 1.0f;
    const auto frame = [&] {
        value += 1.0f;
        // Opens one transaction around all 16 upserts; without it each would commit by itself.
        sqlite3_step(begin);
        sqlite3_reset(begin);
        for (std::size_t i = 0; i < FrameKeys().size(); ++i) {
            const std::string& key = FrameKeys()[i];
            const float f = value + static_cast<float>(i);
            // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds because the
            // strings in FrameKeys outlive the statement.
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, 2);
            // Stores the float's exact bit pattern as a non-negative integer beside the real
            // value: 2.0f becomes 0x40000000, or 1073741824.
            sqlite3_bind_int64(upsert, 3, std::bit_cast<std::uint32_t>(f));
            sqlite3_bind_double(upsert, 4, static_cast<double>(f));
            sqlite3_bind_null(upsert, 5);
            sqlite3_step(upsert);
            // A statement must be reset before it is bound again. Reset keeps the old bindings, so
            // each pass sets all five.
            sqlite3_reset(upsert);
        }
        sqlite3_step(commit);
        sqlite3_reset(commit);
    };
    // This untimed frame inserts the 16 rows, leaving only updates for the timed loop.
    frame();
    for (auto _ : state) frame();
    // Statements go before the connection, since sqlite3_close refuses with SQLITE_BUSY while any
    // remain.
    for (sqlite3_stmt* s : {begin, upsert, commit}) sqlite3_finalize(s);
    sqlite3_close(db);
}
BENCHMARK(BM_Frame16Floats_BareSqlite);

}  // namespace

BENCHMARK_MAIN();
