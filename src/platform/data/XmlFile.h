#pragma once
// XML files on disk. A file is replaced whole or not at all: the new text
// goes to a file beside it, is synced, and only then renamed over the old
// one (and the folder synced), so a crash or a full disk mid-save leaves the
// previous file as it was.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/RegularFile.h"

namespace bc::XmlFile {

// The whole file; nothing, with `error`, when it cannot be read or is not a
// regular file. Stored files are read as every file the game did not just
// write is read.
using RegularFile::Read;

// Called once the new text is synced beside the old file, before the rename:
// the one moment a crash would matter, so tests can stop a process there.
using BeforeRename = std::function<void(const std::filesystem::path& temporary)>;

// False, with `error`, when the file could not be replaced; the old file is
// then untouched and no temporary file is left behind.
bool Replace(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr,
             const BeforeRename& beforeRename = {});

// The name of the temporary file Replace writes beside `path`.
std::filesystem::path TemporaryFor(const std::filesystem::path& path);

}  // namespace bc::XmlFile
