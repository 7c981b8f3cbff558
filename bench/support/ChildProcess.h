#pragma once
// Runs a program as a fresh process and times it from the spawn to its exit,
// so a bench can measure what a player's cold start costs: loading the
// program and its libraries, static set-up, the game's work and teardown.
#include <string>
#include <vector>

namespace bc::bench {

struct ChildRun {
    int exitCode = -1;  // -1 when it could not be started or was killed
    std::string output;  // its standard output
    double wallSeconds = 0;  // spawn to exit
};

ChildRun RunChild(const std::vector<std::string>& argv);

// The number after " key=" in `output` (0 when absent).
double Field(const std::string& output, const std::string& key);

}  // namespace bc::bench
