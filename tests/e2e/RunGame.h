#pragma once
// Runs the real backcountry binary with a script and collects its answers.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace bc::e2e {

struct RunResult {
    int exitCode = -1;
    std::vector<std::string> answers;  // one per line of standard output
    std::string log;  // standard error
};

// `args` are extra command-line arguments; the script goes to standard input.
RunResult RunGame(const std::vector<std::string>& args, const std::string& script);

// The same with the game started through `launcher`, a shell command line
// that ends in the program to run (e.g. a wrapper script, then the game).
RunResult RunGameVia(const std::string& launcher, const std::vector<std::string>& args, const std::string& script);

// A launcher for RunGameVia that ends the game after a few minutes: for runs
// that once waited for ever on what they read, so such a fault fails its
// test instead of holding up the suite (a busy machine stays well within it).
std::string BoundedLauncher();

// The answer lines, parsed.
std::vector<Json> Answers(const RunResult& result);

// `dataDir` with the packaged settings' notices (information and privacy)
// stored as seen, as on a device where the player has closed them once:
// for runs about something else that tap the first menu of a fresh store
// (the notices come up over it as the game starts, before any command).
std::string WithNoticesSeen(const std::string& dataDir);

// The whole of a file; empty when it cannot be read.
std::string Slurp(const std::filesystem::path& file);

// A fresh, empty folder under the temp dir for --data-dir.
std::string FreshDataDir(const std::string& name);

}  // namespace bc::e2e
