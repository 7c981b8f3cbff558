#pragma once
// Where the game keeps what it remembers between runs (preferences, saves).
#include <filesystem>

namespace bc::DataFolder {

// The persistent data folder, created on first use: the override when set
// (the runner's --data-dir), else $XDG_DATA_HOME/backcountry, else
// $HOME/.local/share/backcountry, else <temp>/backcountry-data (with a warning).
std::filesystem::path Path();

// An empty path clears the override.
void SetOverride(std::filesystem::path folder);

}  // namespace bc::DataFolder
