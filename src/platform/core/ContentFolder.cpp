/*
 * Finds the content folder from the running program's location and checks what it holds. Path
 * prefers the override on every call; otherwise it runs Search once and keeps that answer for the
 * rest of the run. A folder counts as content if LooksLikeContent finds the level file in it.
 */
#include "platform/core/ContentFolder.h"

#include <system_error>

#include "platform/core/RegularFile.h"

namespace bc::ContentFolder {
namespace {
namespace fs = std::filesystem;

fs::path& Override() {
    static fs::path folder;
    return folder;
}

fs::path ProgramFolder() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

fs::path Search() {
    const fs::path program = ProgramFolder();
    if (!program.empty()) {
        // For /usr/bin/game this is /usr/share/backcountry/content.
        const fs::path installed = program.parent_path() / "share" / "backcountry" / "content";
        if (LooksLikeContent(installed)) return installed;
        for (fs::path dir = program; !dir.empty(); dir = dir.parent_path()) {
            if (LooksLikeContent(dir / "content")) return dir / "content";
            // The root is its own parent, so without this the climb would never end.
            if (dir == dir.parent_path()) break;
        }
    }
    // Returned unchecked, so Path can name a folder without content.
    return BC_CONTENT_DIR;
}
}  // namespace

bool LooksLikeContent(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "levels" / "levels.json", ec);
}

// A walking error also ends the loop with an empty answer, so empty does not prove that the folder
// could be read.
std::string NotAFile(const fs::path& folder) {
    std::error_code ec;
    // Links are followed to what they name, but not into folders: a loop of
    // links then cannot keep the walk going.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec) || it->is_regular_file(ec)) continue;
        const std::string kind = RegularFile::NotRegular(it->path());
        if (!kind.empty()) return it->path().string() + " is " + kind + ", not a regular file";
    }
    return {};
}

fs::path Path() {
    if (!Override().empty()) return Override();
    static const fs::path found = Search();
    return found;
}

std::string File(const std::string& relative) { return (Path() / relative).string(); }

void SetOverride(fs::path folder) { Override() = std::move(folder); }

}  // namespace bc::ContentFolder
