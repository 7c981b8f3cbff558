#pragma once
// The ghosts kept in the data folder: one file per course and vehicle
// ("ghosts/level<L>_vehicle<V>.ghost", indexes from 0 as in the store's
// keys), holding the best run by the course's own scoring. A file that
// cannot be used is moved aside (".damaged") with a log line, and the course
// simply has no ghost for that vehicle.
#include <filesystem>
#include <optional>

#include "ghosts/GhostRun.h"

namespace bc::GhostLibrary {

std::filesystem::path Folder();
std::filesystem::path PathOf(int level, int vehicle);

// The stored best of a course and vehicle, if there is a usable one.
std::optional<GhostRun> Load(int level, int vehicle);

// Keeps `run` when it beats the stored best of its course and vehicle (or
// there is none), replacing the file whole; the weighing and the writing
// happen on the writer thread. Nothing is kept under --no-save.
void Offer(const GhostRun& run);

// Removes every stored ghost. Returns how many were removed.
int Clear();

}  // namespace bc::GhostLibrary
