#include "ghosts/GhostLibrary.h"

#include <string>
#include <system_error>

#include "ghosts/GhostFile.h"
#include "platform/core/BackgroundWrites.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/data/XmlFile.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc::GhostLibrary {
namespace {
namespace fs = std::filesystem;

constexpr const char* kExtension = ".ghost";

void MoveAside(const fs::path& path, const std::string& why) {
    if (PlayerPrefs::Current().IsReadOnly()) {  // --no-save: the folder is left as it is
        Log::Warning("The ghost file " + path.string() + " cannot be used (" + why + ")");
        return;
    }
    fs::path aside = path;
    aside += ".damaged";
    std::error_code ec;
    fs::rename(path, aside, ec);
    Log::Warning("The ghost file " + path.string() + " cannot be used (" + why + "); " +
                 (ec ? "it could not be moved aside (" + ec.message() + ")" : "moved it aside to " + aside.string()));
}

}  // namespace

fs::path Folder() { return DataFolder::Path() / "ghosts"; }

fs::path PathOf(int level, int vehicle) {
    return Folder() / ("level" + std::to_string(level) + "_vehicle" + std::to_string(vehicle) + kExtension);
}

std::optional<GhostRun> Load(int level, int vehicle) {
    BackgroundWrites::Finish();  // a run just kept is read back whole
    const fs::path path = PathOf(level, vehicle);
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return std::nullopt;
    // Only a plain file: opening a pipe or a device would wait for ever.
    if (status.type() != fs::file_type::regular) {
        MoveAside(path, "it is not a regular file");
        return std::nullopt;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > GhostFile::MostBytes()) {
        MoveAside(path, ec ? ec.message() : "it is larger than any run can be");
        return std::nullopt;
    }
    std::string error;
    const std::optional<std::string> bytes = XmlFile::Read(path, &error);
    if (!bytes) {
        Log::Warning("The ghost file " + path.string() + " cannot be read (" + error + ")");
        return std::nullopt;
    }
    std::optional<GhostRun> run = GhostFile::Decode(*bytes, level, vehicle, &error);
    if (!run) MoveAside(path, error);
    return run;
}

bool Offer(const GhostRun& run) {
    if (PlayerPrefs::Current().IsReadOnly()) return false;
    if (const std::optional<GhostRun> best = Load(run.level, run.vehicle); best && !run.IsBetterThan(*best)) return false;
    std::error_code ec;
    fs::create_directories(Folder(), ec);
    if (ec) {
        Log::Warning("The ghost of this run cannot be kept: " + Folder().string() + " (" + ec.message() + ")");
        return false;
    }
    BackgroundWrites::Post([path = PathOf(run.level, run.vehicle), bytes = GhostFile::Encode(run)] {
        std::string error;
        if (XmlFile::Replace(path, bytes, &error)) return std::string();
        return "The ghost of a run could not be kept: " + error;
    });
    Log::Info("A new best run of level " + std::to_string(run.level + 1) + " is kept as its ghost");
    return true;
}

int Clear() {
    BackgroundWrites::Finish();
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != kExtension) continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    Log::Info("Cleared " + std::to_string(removed) + " ghosts");
    return removed;
}

}  // namespace bc::GhostLibrary
