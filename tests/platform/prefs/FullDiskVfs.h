/*
 * Puts a thin layer between SQLite and its default VFS. The constructor copies the real VFS,
 * replaces its name, file size and xOpen, and registers the copy as the default, so path-level
 * calls still run the real functions. Open pairs each file with a real one and attaches kMethods,
 * whose functions unwrap the file and forward the call. The callbacks find the switch and the
 * counter through Self(), so only one instance may exist at a time.
 */
#pragma once
// A disk that can be made full: while installed, SQLite's default file
// system forwards every call to the real one, except that writes (and
// growing a file) answer SQLITE_FULL while `full` is set.
#include <sqlite3.h>

#include <cstring>

namespace bc::test {

// Create it before opening a database, and close the databases opened through it before it is
// destroyed: their files still call in here, and Self() is null by then.
class FullDiskVfs {
public:
    FullDiskVfs() {
        // Null asks for the current default. This has to come before the registration below, or it
        // would find this object itself.
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        vfs_.zName = "bc-full-disk";
        // SQLite allocates this many bytes per file, so one block holds our File followed by the
        // real VFS's own file data.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.xOpen = &Open;
        vfs_.pNext = nullptr;
        Self() = this;
        // The 1 makes it the default, so code that names no VFS goes through it. Self() is set
        // first because Open needs it.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDiskVfs() {
        sqlite3_vfs_unregister(&vfs_);
        Self() = nullptr;
    }
    // SQLite keeps the address of vfs_ while it is registered, so the object must not be copied.
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    // Read on each write or growth, so it can be switched while a database is open.
    bool full = false;
    // Counts refused growth and size hints too, and is never reset here.
    int refusedWrites = 0;

private:
    struct File {
        // Must stay first: SQLite passes a sqlite3_file pointer that is cast back to File.
        sqlite3_file base;
        sqlite3_file* real;
    };

    static FullDiskVfs*& Self() {
        static FullDiskVfs* self = nullptr;
        return self;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    // Counts as it answers, so call it only for an operation that will fail if it returns true.
    static bool Refuse() {
        if (!Self()->full) return false;
        ++Self()->refusedWrites;
        return true;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        File* f = reinterpret_cast<File*>(file);
        // The real file starts right after our header, in the space added to szOsFile.
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        std::memset(f->real, 0, static_cast<std::size_t>(Self()->real_->szOsFile));
        const int rc = Self()->real_->xOpen(Self()->real_, name, f->real, flags, outFlags);
        // A null pMethods tells SQLite there is no open file to close, so the table is attached
        // only after the real open succeeded.
        f->base.pMethods = rc == SQLITE_OK && f->real->pMethods ? &kMethods : nullptr;
        return rc;
    }
    static const sqlite3_io_methods& M(sqlite3_file* f) { return *Real(f)->pMethods; }

    static int Close(sqlite3_file* f) { return M(f).xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return M(f).xRead(Real(f), b, n, o); }
    static int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
        return Refuse() ? SQLITE_FULL : M(f).xWrite(Real(f), b, n, o);
    }
    // Only growth is refused. With 4096 bytes now, a full disk rejects 8192 but still allows 1024;
    // the size test comes first so that shrinking is not counted as a refusal.
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        sqlite3_int64 now = 0;
        M(f).xFileSize(Real(f), &now);
        return size > now && Refuse() ? SQLITE_FULL : M(f).xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) { return M(f).xSync(Real(f), flags); }
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return M(f).xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int l) { return M(f).xLock(Real(f), l); }
    static int Unlock(sqlite3_file* f, int l) { return M(f).xUnlock(Real(f), l); }
    static int CheckReserved(sqlite3_file* f, int* out) { return M(f).xCheckReservedLock(Real(f), out); }
    static int Control(sqlite3_file* f, int op, void* arg) {
        // Growing a file ahead of time is a write as well.
        if (op == SQLITE_FCNTL_SIZE_HINT && Refuse()) return SQLITE_FULL;
        return M(f).xFileControl(Real(f), op, arg);
    }
    static int SectorSize(sqlite3_file* f) { return M(f).xSectorSize(Real(f)); }
    static int Characteristics(sqlite3_file* f) { return M(f).xDeviceCharacteristics(Real(f)); }
    // Passed on even when it extends the mapping, so `full` does not affect shared memory.
    static int ShmMap(sqlite3_file* f, int i, int size, int extend, void volatile** p) {
        return M(f).xShmMap(Real(f), i, size, extend, p);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return M(f).xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { M(f).xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return M(f).xShmUnmap(Real(f), deleteFlag); }
    static int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return M(f).xFetch(Real(f), o, n, p); }
    static int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return M(f).xUnfetch(Real(f), o, p); }

    // The entries are positional and must follow the order of sqlite3_io_methods. Version 3
    // promises SQLite the shared memory and fetch methods, which forward to the same slots of the
    // real table, so the real file has to offer them too.
    static constexpr sqlite3_io_methods kMethods = {
        3,         &Close,         &Read,    &Write,      &Truncate,        &Sync,   &FileSize, &Lock,
        &Unlock,   &CheckReserved, &Control, &SectorSize, &Characteristics, &ShmMap, &ShmLock,  &ShmBarrier,
        &ShmUnmap, &Fetch,         &Unfetch};

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
};

}  // namespace bc::test
