#include "platform/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bc::RegularFile {
namespace {

const char* Kind(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    return "something other than a file";
}

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Keeps `fd` when it is a regular file; else closes it and says what it is.
int OnlyRegular(int fd, std::string* error) {
    struct stat st{};
    const bool known = ::fstat(fd, &st) == 0;
    if (known && S_ISREG(st.st_mode)) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    const std::string kind = known ? Kind(st.st_mode) : "of an unknown kind";
    ::close(fd);
    Fail(error, "it is " + kind + ", not a regular file");
    return -1;
}
}  // namespace

std::string NotRegular(const std::filesystem::path& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) return {};
    return Kind(st.st_mode);
}

int Open(const std::filesystem::path& path, std::string* error) {
    // Non-blocking, so a FIFO's open returns at once; the kind is then told
    // from the descriptor itself, which no rename can swap under us.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        Fail(error, std::string("cannot open it (") + std::strerror(errno) + ")");
        return -1;
    }
    return OnlyRegular(fd, error);
}

int OpenForWriting(const std::filesystem::path& path, int flags, std::string* error) {
    // Told apart first, as a FIFO without a reader fails the open below
    // with a reason that names nothing the player knows.
    if (const std::string kind = NotRegular(path); !kind.empty()) {
        Fail(error, "it is " + kind + ", not a regular file");
        return -1;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | flags, 0644);
    if (fd < 0) {
        Fail(error, std::string("cannot open it to write (") + std::strerror(errno) + ")");
        return -1;
    }
    return OnlyRegular(fd, error);
}

std::optional<std::string> Read(const std::filesystem::path& path, std::string* error) {
    const int fd = Open(path, error);
    if (fd < 0) return std::nullopt;
    std::string text;
    char chunk[16384];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Fail(error, std::string("cannot read it (") + std::strerror(errno) + ")");
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

}  // namespace bc::RegularFile
