#pragma once
// The courses of the gameplay scene as content/levels/levels.json describes
// them: per level the start pose, the time allowed (countdown ticks), the
// checkpoints in driving order (each also a gate of the level's sequence)
// with the pose a reset puts the vehicle at, the cones and the finish.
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

std::string DefaultFile();

// The levels of a file; empty with `error` set when the file is unreadable
// or a level lacks what a course needs (a positive time, a finish).
std::vector<LevelDescription> ReadFile(const std::string& path, std::string* error);

// The default file, read once per process: scene reloads reuse it.
const std::vector<LevelDescription>& Shared();

}  // namespace LevelData
}  // namespace bc
