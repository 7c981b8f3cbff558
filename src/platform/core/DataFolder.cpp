#include "platform/core/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/core/Log.h"

namespace bc::DataFolder {
namespace {
namespace fs = std::filesystem;

fs::path& Override() {
    static fs::path folder;
    return folder;
}

// XDG says relative or empty values are to be ignored.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return nullptr;
    if (!fs::path(value).is_absolute()) {
        Log::Warning(std::string("Ignoring $") + name + "='" + value +
                     "' for the data folder: it is not an absolute path");
        return nullptr;
    }
    return value;
}

fs::path Choose() {
    if (!Override().empty()) return Override();
    if (const char* xdg = AbsoluteEnv("XDG_DATA_HOME")) return fs::path(xdg) / "backcountry";
    if (const char* home = AbsoluteEnv("HOME")) return fs::path(home) / ".local" / "share" / "backcountry";
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    fs::path folder = temp / "backcountry-data";
    Log::Warning("Neither $XDG_DATA_HOME nor $HOME is set; keeping game data in " + folder.string() +
                 ", which may not survive a reboot");
    return folder;
}
}  // namespace

fs::path Path() {
    fs::path folder = Choose();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        // Whoever opens files there reports their own fallback; this line says why.
        Log::Error("Cannot create the data folder " + folder.string() + " (" + ec.message() + ")");
    }
    return folder;
}

void SetOverride(fs::path folder) { Override() = std::move(folder); }

namespace {
struct HeldLock {
    int fd = -1;
    fs::path folder;
};
HeldLock& Held() {
    static HeldLock held;
    return held;
}

std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = pread(fd, text, sizeof text - 1, 0);
    const std::string pid = n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
    const auto end = pid.find_first_not_of("0123456789");
    const std::string digits = pid.substr(0, end);
    return digits.empty() ? "another backcountry" : "another backcountry (process " + digits + ")";
}
}  // namespace

Claim ClaimFolder(std::string* detail) {
    const fs::path folder = Path();
    HeldLock& held = Held();
    if (held.fd >= 0 && held.folder == folder) return Claim::Owned;
    ReleaseFolder();
    const fs::path file = folder / kLockFileName;
    bool writable = true;
    // Non-blocking: a FIFO left in the lock file's place must not hold the start.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd < 0) {
        // A folder we cannot write: a lock file already there still tells
        // whether someone else is playing from it.
        writable = false;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (fd < 0) return Claim::ReadOnly;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        if (why == EWOULDBLOCK) {
            if (detail) *detail = HolderOf(fd) + " is using the data folder " + folder.string();
            ::close(fd);
            return Claim::HeldElsewhere;
        }
        // A file system without locks: play on, as before there was a lock.
        Log::Warning("Cannot lock " + file.string() + " (" + std::strerror(why) +
                     "); not checking for another copy of the game on this data folder");
        ::close(fd);
        return writable ? Claim::Owned : Claim::ReadOnly;
    }
    if (!writable) {
        ::close(fd);
        return Claim::ReadOnly;
    }
    // Our process number, so a second copy can say who holds the folder.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Log::Warning("Could not note this process in " + file.string() + " (" + std::strerror(errno) + ")");
    held = {fd, folder};
    return Claim::Owned;
}

void ReleaseFolder() {
    HeldLock& held = Held();
    if (held.fd < 0) return;
    ::close(held.fd);  // closing the last descriptor drops the flock
    held = {};
}

}  // namespace bc::DataFolder
