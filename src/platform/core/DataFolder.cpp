#include "platform/core/DataFolder.h"

#include <cstdlib>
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

}  // namespace bc::DataFolder
