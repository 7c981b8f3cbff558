// Every test process gets a temporary folder of its own, so tests that run at
// the same time (ctest -j, or two checkouts on one machine) never write the
// same fixed file name in /tmp. Set before any test runs; removed at exit.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

const bool kPrivateTempFolder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "bc-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    Folder() = pattern;
    ::setenv("TMPDIR", pattern.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
    return true;
}();

}  // namespace
