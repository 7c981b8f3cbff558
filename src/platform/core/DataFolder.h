#pragma once
// Where the game keeps what it remembers between runs (preferences, saves).
#include <filesystem>
#include <string>

namespace bc::DataFolder {

// The persistent data folder, created on first use: the override when set
// (the runner's --data-dir), else $XDG_DATA_HOME/backcountry, else
// $HOME/.local/share/backcountry, else <temp>/backcountry-data (with a warning).
std::filesystem::path Path();

// An empty path clears the override.
void SetOverride(std::filesystem::path folder);

// One game process owns a data folder at a time: two writing the same store
// would each add to the balance they read and lose the other's coins.
enum class Claim {
    Owned,  // this process holds the folder's lock until Release or exit
    HeldElsewhere,  // another process holds it; `detail` says which
    ReadOnly,  // the folder cannot be written, so nothing here could save anyway
};
// Takes an advisory lock (flock) on "backcountry.lock" in the folder, without
// waiting. Claiming again while this process holds it gives Owned.
Claim ClaimFolder(std::string* detail = nullptr);
// Lets the folder go (tests; a process's exit does the same).
void ReleaseFolder();
// The lock file's name inside the data folder.
inline constexpr const char* kLockFileName = "backcountry.lock";

}  // namespace bc::DataFolder
