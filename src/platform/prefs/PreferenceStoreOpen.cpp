// Opening the preference store: checking a file before trusting it, loading
// it, and moving a damaged one aside so the player's game still starts.
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/prefs/PreferenceStore.h"

namespace bc {
namespace {
namespace fs = std::filesystem;

// A second copy of the game, or a tool reading the file, may hold a lock
// for a moment; waiting beats starting with missing progress.
constexpr int kBusyTimeoutMs = 1000;
constexpr int kBusyAttempts = 3;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
    "real_value = excluded.real_value, text_value = excluded.text_value";

// While the disk is full, a new try every so many saves (each frame saves).
constexpr std::size_t kFlushesBetweenReopens = 30;

std::string Quoted(const fs::path& path) { return path.string(); }

// Both the file and its folder: the write-ahead log lives beside the file.
bool Writable(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return ::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

// A path inside a file: URI, with the characters URIs give a meaning escaped.
std::string UriPath(const fs::path& file) {
    std::string out;
    for (const char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out;
}

// The store and the log and index beside it must be plain files: SQLite
// opening a FIFO left in their place would wait in open() for ever, and a
// device would feed it bytes without end. Empty when all is well.
std::string NotAPlainStore(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path part = file;
        part += suffix;
        if (std::string kind = RegularFile::NotRegular(part); !kind.empty())
            return (*suffix ? part.filename().string() + " is " : "it is ") + kind + ", not a regular file";
    }
    return {};
}

std::string Message(sqlite3* db, int rc) { return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

// Damage means move the file aside; a lock or an I/O hiccup says nothing
// about the file, so those leave it alone.
bool IsDamage(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_CANTOPEN:
        case SQLITE_FORMAT:
        case SQLITE_RANGE:
            return true;
        default:
            return false;
    }
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

fs::path AsideName(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 2; fs::exists(candidate, ec); ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "-%d", n);
        candidate = base + suffix;
    }
    return candidate;
}

// Renames the file (and its WAL companions, which belong to it and would
// otherwise be replayed into the fresh store) to <file>.corrupt-<UTC stamp>.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& why) {
    aside = AsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file;
        from += suffix;
        if (!fs::exists(from, ec)) continue;
        fs::path to = aside;
        to += suffix;
        fs::rename(from, to, ec);
        if (ec)
            Log::Warning("Could not move " + Quoted(from) + " next to " + Quoted(aside) + " (" + ec.message() + ")");
    }
    return true;
}

// Runs a statement to completion, returning the first column of the first row.
int Query(sqlite3* db, const char* sql, std::string* firstText = nullptr, std::int64_t* firstInt = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (first && firstText != nullptr) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            *firstText = text != nullptr ? text : "";
        }
        if (first && firstInt != nullptr) *firstInt = sqlite3_column_int64(statement, 0);
        first = false;
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}
}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const fs::path& file, StoreAccess access) {
    std::unique_ptr<PreferenceStore> store(new PreferenceStore());
    store->file_ = file;
    const std::string name = Quoted(file);
    const std::string inMemory = "; keeping preferences in memory for this run";
    const std::string retrying = "; keeping preferences in memory and trying again while playing";
    const std::string shown = "; showing the progress it holds, but nothing will be saved in this run";

    std::error_code ec;
    if (access == StoreAccess::ReadOnly) {
        store->readOnly_ = true;
        std::string reason;
        if (fs::exists(file, ec) && !store->ReadWithoutWriting(&reason))
            Log::Error("Preference store " + name + " could not be read (" + reason + ")" + inMemory);
        return store;
    }

    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("Cannot create the folder for the preference store " + name + " (" + ec.message() + ")" + inMemory);
        return store;
    }

    if (!fs::exists(file, ec)) {
        const Attempt fresh = store->TryOpenBusy(file, true);
        if (fresh.outcome != Outcome::Ok) {
            Log::Error("Cannot create the preference store " + name + " (" + fresh.reason + ")" + retrying);
            store->reopenPending_ = true;
        }
        return store;
    }

    if (!Writable(file)) {
        std::string reason;
        store->readOnly_ = true;
        if (store->ReadWithoutWriting(&reason)) {
            Log::Warning("Preference store " + name + " cannot be written" + shown);
        } else {
            Log::Error("Preference store " + name + " cannot be written and could not be read (" + reason + ")" +
                       inMemory);
        }
        return store;
    }

    const Attempt attempt = store->TryOpenBusy(file, false);
    switch (attempt.outcome) {
        case Outcome::Ok:
            return store;
        case Outcome::ReadOnly:
            store->Close();
            store->readOnly_ = true;
            Log::Warning("Preference store " + name + " is read-only" + shown);
            return store;
        case Outcome::Busy:
        case Outcome::Failed: {
            // Show what the file holds; later sets go on top of it, so
            // writing them once the file opens loses nothing.
            std::string reason;
            const std::string what = attempt.outcome == Outcome::Busy ? " stays locked by another program ("
                                                                      : " could not be opened for saving (";
            if (store->ReadWithoutWriting(&reason)) {
                store->reopenPending_ = true;
                Log::Error("Preference store " + name + what + attempt.reason +
                           "); showing the progress it holds and trying again to save while playing");
            } else {
                Log::Error("Preference store " + name + what + attempt.reason + ")" + inMemory +
                           " and leaving the file untouched");
            }
            return store;
        }
        case Outcome::Unreadable:
            break;
    }

    fs::path aside;
    std::string why;
    const std::string unreadable = "Preference store " + name + " is unreadable (" + attempt.reason + ")";
    if (!MoveAside(file, aside, why)) {
        Log::Error(unreadable + " and could not be moved aside (" + why + ")" + inMemory);
        return store;
    }
    const Attempt fresh = store->TryOpenBusy(file, true);
    if (fresh.outcome == Outcome::Ok) {
        Log::Error(unreadable + "; moved it to " + Quoted(aside) + " and started a fresh store");
    } else {
        store->reopenPending_ = true;
        Log::Error(unreadable + "; moved it to " + Quoted(aside) + ", but a fresh store could not be created either (" +
                   fresh.reason + ")" + retrying);
    }
    return store;
}

PreferenceStore::Attempt PreferenceStore::TryOpenBusy(const fs::path& file, bool create) {
    Attempt attempt;
    for (int i = 0; i < kBusyAttempts; ++i) {
        attempt = TryOpen(file, create);
        if (attempt.outcome != Outcome::Busy) break;
    }
    return attempt;
}

PreferenceStore::Attempt PreferenceStore::TryOpen(const fs::path& file, bool create) {
    if (std::string why = NotAPlainStore(file); !why.empty()) return {Outcome::Unreadable, why};
    return TryOpenAt(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0));
}

PreferenceStore::Attempt PreferenceStore::TryOpenAt(const std::string& name, int flags) {
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    Attempt attempt;
    if (rc != SQLITE_OK) {
        attempt = {IsBusy(rc) ? Outcome::Busy : IsDamage(rc) ? Outcome::Unreadable : Outcome::Failed, Message(db_, rc)};
    } else {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        attempt = CheckAndLoad();
    }
    if (attempt.outcome != Outcome::Ok && attempt.outcome != Outcome::ReadOnly) Close();
    return attempt;
}

// A write-ahead log can only be read where its index (-shm) can be made or
// already is; elsewhere the plain read-only open fails. Without a log the
// file alone is the whole store and opens as immutable; with one, a private
// copy of both opens and replays the log, so nothing committed is missed.
bool PreferenceStore::ReadWithoutWriting(std::string* reason) {
    if (std::string why = NotAPlainStore(file_); !why.empty()) {
        if (reason) *reason = why;
        return false;
    }
    Attempt attempt = TryOpenAt(file_.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    if (attempt.outcome != Outcome::Ok && attempt.outcome != Outcome::ReadOnly) {
        std::error_code ec;
        fs::path wal = file_;
        wal += "-wal";
        if (fs::file_size(wal, ec) > 0 && !ec) {
            attempt = ReadPrivateCopy();
        } else {
            attempt = TryOpenAt("file:" + UriPath(file_) + "?immutable=1",
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI);
        }
    }
    Close();
    if (attempt.outcome == Outcome::Ok || attempt.outcome == Outcome::ReadOnly) return true;
    if (reason) *reason = attempt.reason;
    return false;
}

PreferenceStore::Attempt PreferenceStore::ReadPrivateCopy() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "backcountry-read-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) return {Outcome::Failed, "no private folder to read a copy in"};
    const fs::path folder = pattern;
    const fs::path copy = folder / "prefs.sqlite";
    fs::path wal = file_, walCopy = copy;
    wal += "-wal";
    walCopy += "-wal";
    Attempt attempt{Outcome::Failed, {}};
    fs::copy_file(file_, copy, ec);
    if (!ec) fs::copy_file(wal, walCopy, ec);
    if (ec) attempt.reason = "cannot copy it to read it (" + ec.message() + ")";
    else attempt = TryOpen(copy, false);
    Close();
    fs::remove_all(folder, ec);
    return attempt;
}

// Keys read from the file go under what is in memory: the file's value
// where this run never set the key, this run's newer value where it did.
bool PreferenceStore::RetryOpen() {
    if (++flushesSinceReopen_ < kFlushesBetweenReopens) return false;
    flushesSinceReopen_ = 0;
    std::error_code ec;
    const Attempt attempt = TryOpen(file_, !fs::exists(file_, ec));
    if (attempt.outcome != Outcome::Ok) {
        Close();
        return false;
    }
    reopenPending_ = false;
    Log::Info("Preference store " + Quoted(file_) + " can be written again; saving");
    return true;
}

// Read-only checks come first: a file we are about to reject must leave
// with the bytes it came with.
PreferenceStore::Attempt PreferenceStore::CheckAndLoad() {
    const auto failure = [this](int rc) {
        return Attempt{IsBusy(rc)         ? Outcome::Busy
                           : IsDamage(rc) ? Outcome::Unreadable
                                          : Outcome::Failed,
                       Message(db_, rc)};
    };

    std::string verdict;
    if (const int rc = Query(db_, "PRAGMA quick_check", &verdict); rc != SQLITE_OK) return failure(rc);
    if (verdict != "ok") return {Outcome::Unreadable, "integrity check: " + verdict};

    std::int64_t ours = 0;
    std::int64_t objects = 0;
    if (const int rc =
            Query(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", nullptr, &ours);
        rc != SQLITE_OK)
        return failure(rc);
    // Only what is not ours counts: another copy of the game creating the
    // table between these two queries must not make the file look foreign.
    if (const int rc = Query(db_, "SELECT count(*) FROM sqlite_master WHERE tbl_name <> 'prefs'", nullptr, &objects);
        rc != SQLITE_OK)
        return failure(rc);
    if (ours == 0 && objects > 0) return {Outcome::Unreadable, "it is a database without a preference table"};
    const bool readOnly = sqlite3_db_readonly(db_, "main") == 1;
    if (ours > 0) {
        std::int64_t columns = 0;
        const int rc = Query(db_,
                             "SELECT count(*) FROM pragma_table_info('prefs') "
                             "WHERE name IN ('key', 'kind', 'int_value', 'real_value', 'text_value')",
                             nullptr, &columns);
        if (rc != SQLITE_OK) return failure(rc);
        if (columns != 5) return {Outcome::Unreadable, "its preference table has an unexpected layout"};
        // Compiling our statements is the last check and writes nothing.
        if (!readOnly) {
            if (Attempt prepared = Prepare(); prepared.outcome != Outcome::Ok) return prepared;
        }
    } else if (readOnly) {
        return {Outcome::ReadOnly, {}};  // an empty store: nothing to load
    }

    if (!readOnly) {
        std::string mode;
        if (const int rc = Query(db_, "PRAGMA journal_mode = WAL", &mode); rc != SQLITE_OK) return failure(rc);
        if (mode != "wal")
            Log::Warning("Preference store " + Quoted(file_) + " cannot use write-ahead logging (journal mode " + mode +
                         ")");
        if (const int rc = Query(db_, "PRAGMA synchronous = NORMAL"); rc != SQLITE_OK) return failure(rc);
        if (ours == 0) {
            if (const int rc = Query(db_, kCreateTable); rc != SQLITE_OK) return failure(rc);
            if (Attempt prepared = Prepare(); prepared.outcome != Outcome::Ok) return prepared;
        }
    }

    sqlite3_stmt* select = nullptr;
    int rc =
        sqlite3_prepare_v2(db_, "SELECT key, kind, int_value, real_value, text_value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) return failure(rc);
    Map loaded;
    rc = LoadRows(select, loaded);
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return failure(rc);
    // Keys already in memory were set in this run after the file was read
    // (a retried open): they are newer and stay.
    values_.merge(loaded);
    return {readOnly ? Outcome::ReadOnly : Outcome::Ok, {}};
}

PreferenceStore::Attempt PreferenceStore::Prepare() {
    const struct {
        const char* sql;
        sqlite3_stmt** statement;
    } statements[] = {
        {"BEGIN IMMEDIATE", &begin_}, {kUpsert, &upsert_}, {"COMMIT", &commit_}, {"ROLLBACK", &rollback_}};
    for (const auto& s : statements) {
        const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        // The only way our own statements fail to compile is a table that is not ours.
        if (rc != SQLITE_OK) return {IsBusy(rc) ? Outcome::Busy : Outcome::Unreadable, Message(db_, rc)};
    }
    return {};
}

// Rows this version cannot make sense of are skipped (and left in the file),
// with one warning for all of them.
int PreferenceStore::LoadRows(sqlite3_stmt* select, Map& into) {
    std::size_t skipped = 0;
    std::string firstSkipped;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        const std::string key = keyText != nullptr
            ? std::string(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)))
            : std::string();
        const std::int64_t kind = sqlite3_column_int64(select, 1);
        const bool hasInt = sqlite3_column_type(select, 2) == SQLITE_INTEGER;
        const std::int64_t number = sqlite3_column_int64(select, 2);
        Value value;
        bool ok = keyText != nullptr;
        if (kind == static_cast<int>(Kind::Int)) {
            ok = ok && hasInt && number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max();
            value.kind = Kind::Int;
            value.i = static_cast<std::int32_t>(number);
        } else if (kind == static_cast<int>(Kind::Float)) {
            value.kind = Kind::Float;
            if (hasInt && number >= 0 && number <= std::numeric_limits<std::uint32_t>::max()) {
                value.f = std::bit_cast<float>(static_cast<std::uint32_t>(number));
            } else if (sqlite3_column_type(select, 3) == SQLITE_FLOAT ||
                       sqlite3_column_type(select, 3) == SQLITE_INTEGER) {
                value.f = static_cast<float>(sqlite3_column_double(select, 3));  // written by hand, most likely
            } else {
                ok = false;
            }
        } else if (kind == static_cast<int>(Kind::String)) {
            value.kind = Kind::String;
            if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 4)))
                value.s.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(select, 4)));
        } else {
            ok = false;
        }
        if (!ok) {
            if (skipped++ == 0) firstSkipped = key;
            continue;
        }
        into.insert_or_assign(key, std::move(value));
    }
    if (skipped > 0) {
        Log::Warning("Preference store " + Quoted(file_) + ": skipped " + std::to_string(skipped) +
                     " stored values it could not read (the first has key '" + firstSkipped +
                     "'); they stay in the file");
    }
    return rc;
}

}  // namespace bc
