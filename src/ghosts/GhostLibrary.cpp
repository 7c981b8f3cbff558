#include "ghosts/GhostLibrary.h"

#include <string>
#include <system_error>

#include "ghosts/GhostFile.h"
#include "platform/core/BackgroundWrites.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/data/XmlFile.h"
#include "platform/prefs/PlayerPrefs.h"

namespace bc::GhostLibrary {
namespace {
namespace fs = std::filesystem;

constexpr const char* kExtension = ".ghost";

// With `keep` (--no-save) the folder is left as it is.
void MoveAside(const fs::path& path, const std::string& why, bool keep) {
    if (keep) {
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

// The stored run at `path`, read and checked; one that cannot be used is
// moved aside. Touches nothing but the file and the log, so the writer
// thread reads with it too.
std::optional<GhostRun> ReadStored(const fs::path& path, int level, int vehicle, bool keep) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    // Only a plain file: opening a pipe or a device would wait for ever.
    if (const std::string kind = RegularFile::NotRegular(path); !kind.empty()) {
        MoveAside(path, "it is " + kind + ", not a regular file", keep);
        return std::nullopt;
    }
    const auto size = fs::file_size(path, ec);
    if (ec || size > GhostFile::MostBytes()) {
        MoveAside(path, ec ? ec.message() : "it is larger than any run can be", keep);
        return std::nullopt;
    }
    std::string error;
    const std::optional<std::string> bytes = RegularFile::Read(path, &error);
    if (!bytes) {
        Log::Warning("The ghost file " + path.string() + " cannot be read (" + error + ")");
        return std::nullopt;
    }
    std::optional<GhostRun> run = GhostFile::Decode(*bytes, level, vehicle, &error);
    if (!run) MoveAside(path, error, keep);
    return run;
}

}  // namespace

fs::path Folder() { return DataFolder::Path() / "ghosts"; }

fs::path PathOf(int level, int vehicle) {
    return Folder() / ("level" + std::to_string(level) + "_vehicle" + std::to_string(vehicle) + kExtension);
}

std::optional<GhostRun> Load(int level, int vehicle) {
    BackgroundWrites::Finish();  // a run just kept is read back whole
    return ReadStored(PathOf(level, vehicle), level, vehicle, PlayerPrefs::Current().IsReadOnly());
}

void Offer(const GhostRun& run) {
    if (PlayerPrefs::Current().IsReadOnly()) return;
    std::error_code ec;
    fs::create_directories(Folder(), ec);
    if (ec) {
        Log::Warning("The ghost of this run cannot be kept: " + Folder().string() + " (" + ec.message() + ")");
        return;
    }
    // The stored best is read, weighed and replaced on the writer thread: a
    // finish never waits on the disk.
    GhostRun scored;
    scored.level = run.level;
    scored.vehicle = run.vehicle;
    scored.stars = run.stars;
    scored.time = run.time;
    BackgroundWrites::Post([scored, path = PathOf(run.level, run.vehicle), bytes = GhostFile::Encode(run)] {
        const std::optional<GhostRun> best = ReadStored(path, scored.level, scored.vehicle, false);
        if (best && !scored.IsBetterThan(*best)) return std::string();
        std::string error;
        if (!XmlFile::Replace(path, bytes, &error)) return "The ghost of a run could not be kept: " + error;
        Log::Info("A new best run of level " + std::to_string(scored.level + 1) + " is kept as its ghost");
        return std::string();
    });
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
