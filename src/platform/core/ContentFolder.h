#pragma once
// Where the game's own data (levels, vehicles, environments) is read from.
// Found from the program's own place, so a moved or installed game still
// finds it: the override (--content-dir), else <program>/../share/backcountry/
// content (installed), else a content/ folder beside one of the program's
// parent folders (a build inside the source tree), else the source tree the
// game was built from.
#include <filesystem>
#include <string>

namespace bc::ContentFolder {

std::filesystem::path Path();
// A file inside it, e.g. File("levels/levels.json").
std::string File(const std::string& relative);

// An empty path goes back to searching.
void SetOverride(std::filesystem::path folder);
// The first thing in the folder that is neither a file nor a folder (a FIFO,
// a device, a socket), as "PATH is a FIFO, not a regular file"; empty when
// there is none. Content is only ever files: such a thing would hold the
// game in open() or feed it bytes without end.
std::string NotAFile(const std::filesystem::path& folder);
// True when the folder holds the level file (the one file every run needs).
bool LooksLikeContent(const std::filesystem::path& folder);

}  // namespace bc::ContentFolder
