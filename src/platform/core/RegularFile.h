#pragma once
// Opening a file the game did not just write itself (its store, the stored
// advertisement settings, content, a script) for reading. Only a regular
// file is opened: a FIFO left where a file should be holds open() until some
// other program writes to it (for ever, as a rule), a device such as
// /dev/zero never ends, and a folder has nothing to read.
#include <filesystem>
#include <optional>
#include <string>

namespace bc::RegularFile {

// What stands at `path` when it is there but is not a regular file (links
// followed): "a FIFO", "a device", "a socket", "a folder"; empty for a
// regular file or nothing at all.
std::string NotRegular(const std::filesystem::path& path);

// A read-only descriptor of the regular file at `path`, or -1 with `error`
// ("it is a FIFO, not a regular file", or why it could not be opened; the
// caller names the file).
// Never blocks in the open, whatever stands there.
int Open(const std::filesystem::path& path, std::string* error = nullptr);

// A write-only descriptor of the regular file at `path`, made when absent
// (mode 0644); `flags` adds O_TRUNC or O_APPEND. -1 with `error` for
// anything else standing there: opening a FIFO to write waits for a reader.
int OpenForWriting(const std::filesystem::path& path, int flags, std::string* error = nullptr);

// The whole regular file; nothing, with `error`, as for Open or a failed read.
std::optional<std::string> Read(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace bc::RegularFile
