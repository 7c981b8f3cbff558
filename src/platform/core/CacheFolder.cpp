/*
 * Stores each cache entry as one file, a 32-byte header followed by the payload, and accepts it
 * back only if every header field agrees with what is found. Read and Write both ask Path for the
 * folder on each call, so a changed override counts from the next call on. Write fills the header
 * that Read later checks, and both use the same Checksum. Failures come back as an empty result or
 * false, so the caller can carry on without a cache.
 */
#include "platform/core/CacheFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"

namespace bc::CacheFolder {
namespace {
namespace fs = std::filesystem;

constexpr char kMagic[8] = {'B', 'C', 'C', 'A', 'C', 'H', 'E', '1'};
// 8 + 3 * 8 = 32 bytes: the magic at 0, the key at 8, the payload size at 16 and the checksum at
// 24. Read and Write use these offsets as literals, so change them together.
constexpr std::size_t kHeader = sizeof kMagic + 3 * sizeof(std::uint64_t);  // key, size, checksum
constexpr std::streamoff kLargestEntry = 64 << 20;  // bytes; anything bigger is not ours

fs::path& Override() {
    static fs::path folder;
    return folder;
}

// XDG says relative or empty values are to be ignored.
fs::path FromEnv(const char* name, const char* below) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0' || !fs::path(value).is_absolute()) return {};
    return fs::path(value) / below;
}

// An empty result means no usable place. An unusable XDG value falls through to HOME.
fs::path Choose() {
    if (!Override().empty()) return Override();
    if (fs::path p = FromEnv("XDG_CACHE_HOME", "backcountry"); !p.empty()) return p;
    return FromEnv("HOME", ".cache/backcountry");
}

// One read may deliver fewer bytes than asked, hence the loop. A signal's interruption is retried;
// end of file before `size` bytes is a failure, which catches a file that shrank after its length
// was taken.
bool ReadExactly(int fd, std::uint8_t* into, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::read(fd, into, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        into += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// FNV-1a over 64-bit words (the tail byte by byte): megabytes of land are
// checked on every load, and a byte at a time made that a few milliseconds.
std::uint64_t Checksum(const std::uint8_t* data, std::size_t size) {
    // 20 bytes make two word steps and four single-byte steps. From 8 bytes up the result differs
    // from Hash::Add over the same data, so the two are not interchangeable. Changing this makes
    // existing entries read as damaged.
    std::uint64_t h = Hash{}.value;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * 1099511628211ull;
    }
    return Hash{h}.Add(data + i, size - i).value;
}

void Put(std::vector<std::uint8_t>& out, std::size_t at, std::uint64_t v) { std::memcpy(out.data() + at, &v, 8); }
std::uint64_t Get(const std::vector<std::uint8_t>& in, std::size_t at) {
    std::uint64_t v;
    std::memcpy(&v, in.data() + at, 8);
    return v;
}
}  // namespace

// Continues from the current value, so chained calls give the same result as one call over the
// joined bytes, and their order matters.
Hash& Hash::Add(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    return *this;
}

fs::path Path() {
    const fs::path folder = Choose();
    static bool warned = false;
    if (folder.empty()) {
        if (!warned) Log::Warning("Neither $XDG_CACHE_HOME nor $HOME is set; nothing is cached between runs");
        warned = true;
        return {};
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        if (!warned) Log::Warning("Cannot create the cache folder " + folder.string() + " (" + ec.message() + ")");
        warned = true;
        return {};
    }
    return folder;
}

void SetOverride(fs::path folder) { Override() = std::move(folder); }

std::optional<std::vector<std::uint8_t>> Read(const std::string& name, std::uint64_t key) {
    const fs::path folder = Path();
    if (folder.empty()) return std::nullopt;
    std::string why;
    const int fd = RegularFile::Open(folder / name, &why);
    if (fd < 0) {
        // A missing entry stays quiet; the warning is for something other than a regular file
        // sitting under that name.
        if (!RegularFile::NotRegular(folder / name).empty())
            Log::Warning("The cached " + name + " cannot be read: " + why + "; making it again in memory");
        return std::nullopt;  // not made yet, as a rule
    }
    struct stat st{};
    const std::streamoff length = ::fstat(fd, &st) == 0 ? std::streamoff(st.st_size) : 0;
    if (length > kLargestEntry) {
        ::close(fd);
        Log::Info("The cached " + name + " is too large to be an entry; making it again");
        return std::nullopt;
    }
    // The header and the bytes are read apart, so the bytes land where they
    // are returned: megabytes of paint are not moved down after reading.
    std::vector<std::uint8_t> header(kHeader);
    // The order matters: the length test keeps the subtraction from wrapping below zero, and the
    // fields are looked at only once the header has been read. A 132-byte file must state a
    // payload of exactly 100. A failed fstat counts as length 0 and ends here too.
    const bool headed = length >= std::streamoff(kHeader) && ReadExactly(fd, header.data(), header.size()) &&
        std::memcmp(header.data(), kMagic, sizeof kMagic) == 0 && Get(header, 16) == std::uint64_t(length) - kHeader;
    // Sized from the file's real length, already held to the limit above, so a damaged size field
    // cannot ask for a huge buffer.
    std::vector<std::uint8_t> bytes(headed ? std::size_t(length) - kHeader : 0);
    const bool read = headed && ReadExactly(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (!read || Get(header, 8) != key || Checksum(bytes.data(), bytes.size()) != Get(header, 24)) {
        Log::Info("The cached " + name + " is damaged or out of date; making it again");
        return std::nullopt;
    }
    return bytes;
}

bool Write(const std::string& name, std::uint64_t key, const std::vector<std::uint8_t>& bytes) {
    const fs::path folder = Path();
    if (folder.empty()) return false;
    std::vector<std::uint8_t> header(kHeader);
    std::memcpy(header.data(), kMagic, sizeof kMagic);
    Put(header, 8, key);
    Put(header, 16, bytes.size());
    Put(header, 24, Checksum(bytes.data(), bytes.size()));
    // Another run may be writing the same entry: each writes its own
    // temporary file, and the last rename wins with a whole entry.
    const fs::path target = folder / name;
    // In the same folder as the target, so the rename stays within one file system and replaces
    // the old entry in one step. The process number keeps runs apart, but not two simultaneous
    // writes of one name within a run.
    const fs::path temp = folder / (name + ".tmp" + std::to_string(::getpid()));
    bool ok = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes what is still buffered, so a full disk shows in good() before the
        // rename.
        out.close();
        ok = out.good();
    }
    std::error_code ec;
    if (ok) fs::rename(temp, target, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        Log::Warning("Cannot keep " + name + " in the cache folder " + folder.string());
        return false;
    }
    return true;
}

}  // namespace bc::CacheFolder
