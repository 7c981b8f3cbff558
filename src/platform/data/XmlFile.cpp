/*
 * Puts new contents in place by running write, fsync, close, rename and folder fsync in that
 * order, each step reached only if the one before succeeded. Descriptors belong to a scoped owner,
 * so early returns close them too. Failures in Replace end in one helper that fills the optional
 * error text and yields false.
 */
#include "platform/data/XmlFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/RegularFile.h"

namespace bc::XmlFile {
namespace {
namespace fs = std::filesystem;

std::string Why() { return std::strerror(errno); }

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// A short write is retried; EINTR too.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // With 10 bytes left and a write of 4, the view drops those 4 and the next pass offers the
        // remaining 6.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Close can report a write that failed late (NFS, quota): it counts.
    bool Close() {
        if (fd_ < 0) return true;
        const int rc = ::close(fd_);
        // Cleared even when close fails, so the destructor cannot close a number the system may
        // have reused.
        fd_ = -1;
        return rc == 0;
    }

private:
    int fd_;
};
}  // namespace

fs::path TemporaryFor(const fs::path& path) {
    fs::path temporary = path;
    // Appends to the name itself: "a.xml" gives "a.xml.new" in the same folder, which keeps the
    // rename within one directory.
    temporary += ".new";
    return temporary;
}

bool Replace(const fs::path& path, std::string_view text, std::string* error, const BeforeRename& beforeRename) {
    const fs::path temporary = TemporaryFor(path);
    const auto abandon = [&](std::string why) {
        ::unlink(temporary.c_str());
        return Fail(error, "cannot write " + temporary.string() + " (" + why + ")");
    };
    {
        // The temporary name is ours: whatever a crash or a stranger left there goes.
        ::unlink(temporary.c_str());
        std::string why;
        Fd fd(RegularFile::OpenForWriting(temporary, O_TRUNC, &why));
        if (fd.get() < 0) return Fail(error, "cannot create " + temporary.string() + ": " + why);
        if (!WriteAll(fd.get(), text)) return abandon(Why());
        if (::fsync(fd.get()) != 0) return abandon(Why());
        // Closed explicitly because the destructor would discard the result, and a late failure
        // must stop the rename.
        if (!fd.Close()) return abandon(Why());
    }
    if (beforeRename) beforeRename(temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        // Taken before the unlink, which could overwrite errno.
        const std::string why = Why();
        ::unlink(temporary.c_str());
        return Fail(error, "cannot replace " + path.string() + " (" + why + ")");
    }
    // The rename is durable only once the folder's entry is on disk.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0)
        return Fail(error, "replaced " + path.string() + ", but could not sync its folder (" + Why() + ")");
    return true;
}

}  // namespace bc::XmlFile
