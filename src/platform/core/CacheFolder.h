#pragma once
// Where the game keeps what it can always make again but would rather not
// (a course's land): $XDG_CACHE_HOME/backcountry, else ~/.cache/backcountry,
// or the override a runner or a test sets. Losing any of it costs time on
// the next load, never progress.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bc::CacheFolder {

// The folder, created on first use; empty when there is nowhere to keep a
// cache (then nothing is kept, with one log line).
std::filesystem::path Path();

// An empty path goes back to the default.
void SetOverride(std::filesystem::path folder);

// One entry: a file named `name` holding `key` and the bytes, with a
// checksum. Reading gives nothing when the file is missing, short, damaged
// or made for another key; writing goes to a temporary file first and is
// renamed into place, so a reader never sees half an entry.
std::optional<std::vector<std::uint8_t>> Read(const std::string& name, std::uint64_t key);
bool Write(const std::string& name, std::uint64_t key, const std::vector<std::uint8_t>& bytes);

// FNV-1a, for keys made of the inputs an entry was built from.
struct Hash {
    std::uint64_t value = 14695981039346656037ull;
    Hash& Add(const void* data, std::size_t size);
    template <class T>
    Hash& Add(const T& plain) {
        return Add(&plain, sizeof plain);
    }
};

}  // namespace bc::CacheFolder
