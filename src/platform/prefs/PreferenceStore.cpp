/*
 * Serves typed gets and sets from a hash map and saves changed entries to SQLite in batches. A set
 * finds or makes its entry through Slot, stops if kind and value are unchanged, and otherwise
 * queues the entry in dirty_. Flush first retries a pending open, then WriteDirty upserts the
 * queue in one transaction. The queue is emptied after a commit, or straight away when there is no
 * file to write. The destructor flushes before Close, because Close finalizes the statements a
 * flush runs.
 */
#include "platform/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <bit>
#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"

namespace bc {
namespace {
// Resetting right away releases the statement's read/write locks.
int Step(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}
}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

std::filesystem::path PreferenceStore::DefaultFile() { return DataFolder::Path() / "prefs.sqlite"; }

PreferenceStore::~PreferenceStore() {
    Flush();
    if ((db_ != nullptr || reopenPending_) && !dirty_.empty()) {
        Log::Error(std::to_string(dirty_.size()) + " preference changes could not be saved to " + file_.string() +
                   " before closing; they are lost");
    }
    Close();
}

void PreferenceStore::Close() {
    // Finalizing or closing null does nothing, so this also suits a half-finished open or a second
    // call. The statements go first because they keep the connection alive.
    for (sqlite3_stmt** statement : {&begin_, &upsert_, &commit_, &rollback_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int PreferenceStore::GetInt(std::string_view key) const {
    const Value* value = Find(key);
    return value != nullptr && value->kind == Kind::Int ? value->i : 0;
}

float PreferenceStore::GetFloat(std::string_view key) const {
    const Value* value = Find(key);
    return value != nullptr && value->kind == Kind::Float ? value->f : 0.0f;
}

const std::string& PreferenceStore::GetString(std::string_view key) const {
    static const std::string empty;
    const Value* value = Find(key);
    return value != nullptr && value->kind == Kind::String ? value->s : empty;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

PreferenceStore::Entry& PreferenceStore::Slot(std::string_view key) {
    auto it = values_.find(key);
    // A new entry has Kind::None, which no setter matches, so even SetInt(key, 0) on a new key
    // counts as a change and is saved.
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    return *it;
}

void PreferenceStore::MarkDirty(Entry& entry) {
    // The flag keeps an entry from being queued twice: three sets of one key between flushes cost
    // one upsert, with the last value.
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Entry& entry = Slot(key);
    Value& slot = entry.second;
    if (slot.kind == Kind::Int && slot.i == value) return;
    slot.kind = Kind::Int;
    slot.i = value;
    MarkDirty(entry);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Entry& entry = Slot(key);
    Value& slot = entry.second;
    // Bits, not ==: -0 after 0 is a change, and a NaN equal to itself is not.
    if (slot.kind == Kind::Float && std::bit_cast<std::uint32_t>(slot.f) == std::bit_cast<std::uint32_t>(value)) return;
    slot.kind = Kind::Float;
    slot.f = value;
    MarkDirty(entry);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Entry& entry = Slot(key);
    Value& slot = entry.second;
    if (slot.kind == Kind::String && slot.s == value) return;
    slot.kind = Kind::String;
    // Assigning in place keeps the same string object, so references GetString returned for this
    // entry show the new text.
    slot.s.assign(value.data(), value.size());
    MarkDirty(entry);
}

void PreferenceStore::ClearDirty() {
    for (Entry* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();  // keeps its capacity, so steady-state flushes never allocate
}

void PreferenceStore::Flush() {
    if (dirty_.empty()) return;
    // A successful retry sets db_ and leaves the queued entries as they are, so the next line
    // writes them in this same call.
    if (db_ == nullptr && reopenPending_ && !RetryOpen()) return;  // kept for a later try
    if (db_ != nullptr && !WriteDirty()) return;
    ClearDirty();
}

// Floats go in as their bit pattern so they read back exactly (NaN payloads
// and -0 included); real_value is a readable copy for people poking the file.
void PreferenceStore::Bind(const Entry& entry) {
    const std::string& key = entry.first;
    const Value& value = entry.second;
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the entry must not change
    // until the upsert has been stepped. Bindings survive a reset, which is why unused columns are
    // set to null below: otherwise the previous entry's values would land in this row.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(value.kind));
    switch (value.kind) {
        case Kind::Int:
            sqlite3_bind_int64(upsert_, 3, value.i);
            sqlite3_bind_null(upsert_, 4);
            sqlite3_bind_null(upsert_, 5);
            break;
        case Kind::Float:
            // 1.0f is stored as 1065353216. -0.0f gives 2147483648, too big for a signed 32-bit
            // bind, hence the 64-bit one.
            sqlite3_bind_int64(upsert_, 3, std::bit_cast<std::uint32_t>(value.f));
            sqlite3_bind_double(upsert_, 4, static_cast<double>(value.f));
            sqlite3_bind_null(upsert_, 5);
            break;
        case Kind::String:
        case Kind::None:  // never dirty: every setter sets a kind first
            sqlite3_bind_null(upsert_, 3);
            sqlite3_bind_null(upsert_, 4);
            sqlite3_bind_text(upsert_, 5, value.s.data(), static_cast<int>(value.s.size()), SQLITE_STATIC);
            break;
    }
}

bool PreferenceStore::WriteDirty() {
    int rc = Step(begin_);
    if (rc == SQLITE_DONE) {
        for (const Entry* entry : dirty_) {
            Bind(*entry);
            rc = Step(upsert_);
            if (rc != SQLITE_DONE) break;
        }
    }
    // Reached with SQLITE_DONE only if the begin and every upsert succeeded, so a partly written
    // batch is never committed.
    if (rc == SQLITE_DONE) rc = Step(commit_);
    if (rc == SQLITE_DONE) {
        if (failedFlushes_ > 0) {
            Log::Info("Saved preferences to " + file_.string() + " again after " + std::to_string(failedFlushes_) +
                      " failed attempts");
            failedFlushes_ = 0;
        }
        return true;
    }
    // Copied before the rollback, which would replace the connection's error message.
    const std::string reason = sqlite3_errmsg(db_);
    // Autocommit is off only while a transaction is open. A failed begin never opened one, and
    // SQLite ends some itself on errors such as a full disk. One left open would make the next
    // begin fail.
    if (sqlite3_get_autocommit(db_) == 0) Step(rollback_);
    // One line per run of failures: a flush that fails every frame must not flood the log.
    if (failedFlushes_++ == 0) {
        Log::Error("Could not save " + std::to_string(dirty_.size()) + " preference changes to " + file_.string() +
                   " (" + reason + "); keeping them to retry at the next save");
    }
    return false;
}

std::string_view PreferenceStore::KindName(std::string_view key) const {
    const Value* v = Find(key);
    // A missing key and an entry without a kind both come out as "absent".
    switch (v ? v->kind : Kind::None) {
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::String:
            return "string";
        case Kind::None:
            break;
    }
    return "absent";
}

}  // namespace bc
