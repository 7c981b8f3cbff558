#pragma once
// The courses of the gameplay scene as content/levels/levels.json describes
// them: per level the start pose, the time allowed (countdown ticks), the
// checkpoints in driving order (each also a gate of the level's sequence)
// with the pose a reset puts the vehicle at, the cones and the finish.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace bc {

struct LevelPose {
    Vector3 position;
    Vector3 eulerAngles;  // degrees
};

struct LevelBox {
    Vector3 position;
    Vector3 eulerAngles;  // degrees
    Vector3 size{1, 1, 1};  // metres
};

struct LevelCheckpoint {
    LevelBox trigger;
    LevelPose reset;
};

struct LevelDescription {
    std::string name;
    float LevelTime = 0;  // ticks (1/60 s)
    int LevelReward = 0;
    LevelPose start;
    std::vector<LevelCheckpoint> checkpoints;
    std::vector<Vector3> cones;
    LevelBox finish;
};

namespace LevelData {

// What a level may hold. Content past these is a mistake in the file (a
// course thousands of times too big, a count that would take minutes to
// build), so the file is refused with the entry that broke the limit.
namespace Limits {
inline constexpr std::size_t kLevels = 100;
inline constexpr std::size_t kCheckpoints = 100;  // per level; each is also a gate
inline constexpr std::size_t kCones = 500;  // per level
inline constexpr float kCoordinate = 10000;  // metres from the origin, each axis
inline constexpr float kAngle = 3600;  // degrees, each axis
inline constexpr float kMinBoxSize = 0.1f;  // metres, each side of a trigger box
inline constexpr float kMaxBoxSize = 500;
inline constexpr float kMaxLevelTime = 60 * 60 * 60;  // ticks: an hour
inline constexpr int kMaxLevelReward = 1000000;  // coins
inline constexpr std::size_t kNameLength = 100;
}  // namespace Limits

std::string DefaultFile();

// The levels of a file; empty with `error` set (naming the file, the level,
// the entry and why) when the file is unreadable, an entry has the wrong
// type or breaks a limit, or a level lacks what a course needs (a positive
// time, a start, a finish).
std::vector<LevelDescription> ReadFile(const std::string& path, std::string* error);

// The default file, read once per process: scene reloads reuse it.
const std::vector<LevelDescription>& Shared();

}  // namespace LevelData
}  // namespace bc
