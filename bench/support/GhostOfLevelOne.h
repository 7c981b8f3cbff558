#pragma once
// A real ghost for the benches: level 1 driven to its finish by the
// autopilot, headless, on an in-memory store and a data folder of the
// bench's own, where the game keeps the run as the course's ghost.
#include <filesystem>

namespace bc::bench {

// The ghost file of the run (level 1, the first vehicle), or an empty path
// when the run did not finish. The data folder stays overridden to `dataDir`.
std::filesystem::path RecordGhostOfLevelOne(const std::filesystem::path& dataDir);

}  // namespace bc::bench
