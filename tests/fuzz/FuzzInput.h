#pragma once
// Shared by the fuzz targets: the readers under test take files, so each
// input is written to a private scratch file first; and a failed property
// stops the run the way a crash does, so libFuzzer keeps the input.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace bc::fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The same path for every input of one process: rewritten each time.
inline const std::string& ScratchFile(const char* extension) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("bc-fuzz-" + std::to_string(::getpid()) + extension))
                                        .string();
    return path;
}

inline const std::string& WriteScratch(std::string_view bytes, const char* extension = ".json") {
    const std::string& path = ScratchFile(extension);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
    return path;
}

inline void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

// The readers log every refusal; a quiet log keeps libFuzzer's output readable
// and the kept lines from growing without end.
inline void QuietLog() {
    Log::SetEcho(false);
    Log::Clear();
}

}  // namespace bc::fuzz
