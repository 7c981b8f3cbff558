#pragma once
// Everything the game remembers between runs: string keys to an int, a float
// or a string. All keys live in memory; Flush() writes only what changed, in
// one SQLite transaction. Single-threaded: the game's main thread owns it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace bc {

// ReadOnly shows what a file holds and never writes it (a folder that cannot
// be written, a game started with --no-save).
enum class StoreAccess { ReadWrite, ReadOnly };

class PreferenceStore {
public:
    // Loads every stored key. A damaged file, or something that is not a
    // file at all (a FIFO, a device), is moved aside (never deleted)
    // and a fresh store started in its place. A file that cannot be written
    // is read and left alone, and nothing is saved. A store that cannot be
    // created or written at start (a full disk) keeps its keys in memory and
    // is tried again while playing. Never fails, never throws.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file,
                                                 StoreAccess access = StoreAccess::ReadWrite);
    // A store without a file, for tests and as the fallback.
    static std::unique_ptr<PreferenceStore> InMemory();
    // <data folder>/prefs.sqlite
    static std::filesystem::path DefaultFile();

    ~PreferenceStore();  // flushes
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key never written, or written with another kind, reads as zero / "".
    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    // The reference lives as long as the store and shows later sets of the key.
    const std::string& GetString(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes the changed keys; on failure logs once and keeps them for the next try.
    void Flush();

    // "int", "float", "string", or "absent" for a key never written.
    std::string_view KindName(std::string_view key) const;
    // Keys changed since the last successful flush.
    std::size_t DirtyCount() const { return dirty_.size(); }
    std::size_t KeyCount() const { return values_.size(); }
    // Every key written, in no particular order.
    std::vector<std::string_view> Keys() const {
        std::vector<std::string_view> keys;
        for (const auto& [key, value] : values_)
            if (value.kind != Kind::None) keys.push_back(key);
        return keys;
    }
    // False when the store lives in memory only (InMemory, or no usable file).
    bool IsPersistent() const { return db_ != nullptr; }
    // True when the keys came from a file this run never writes.
    bool IsReadOnly() const { return readOnly_; }
    const std::filesystem::path& File() const { return file_; }

private:
    // The numbers are what the file stores in its kind column.
    enum class Kind : std::uint8_t { None = 0, Int = 1, Float = 2, String = 3 };

    struct Value {
        Kind kind = Kind::None;
        bool dirty = false;
        std::int32_t i = 0;
        float f = 0.0f;
        std::string s;
    };

    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };

    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    using Entry = Map::value_type;

    enum class Outcome { Ok, ReadOnly, Unreadable, Busy, Failed };
    struct Attempt {
        Outcome outcome = Outcome::Ok;
        std::string reason;
    };

    PreferenceStore() = default;

    Attempt TryOpen(const std::filesystem::path& file, bool create);
    Attempt TryOpenAt(const std::string& name, int flags);
    Attempt TryOpenBusy(const std::filesystem::path& file, bool create);
    // Loads the file without writing it; true when its keys are in memory.
    bool ReadWithoutWriting(std::string* reason);
    Attempt ReadPrivateCopy();
    bool RetryOpen();
    Attempt CheckAndLoad();
    Attempt Prepare();
    int LoadRows(sqlite3_stmt* select, Map& into);  // the final sqlite3_step result
    void Close();
    void ClearDirty();
    void Bind(const Entry& entry);

    const Value* Find(std::string_view key) const;
    Entry& Slot(std::string_view key);
    void MarkDirty(Entry& entry);
    bool WriteDirty();

    Map values_;
    std::vector<Entry*> dirty_;  // node pointers stay valid: nothing is ever erased
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    std::size_t failedFlushes_ = 0;  // in a row; only the first is logged
    bool readOnly_ = false;
    bool reopenPending_ = false;  // no file yet that could be written: try again at later flushes
    std::size_t flushesSinceReopen_ = 0;
};

}  // namespace bc
