#pragma once
// The real backcountry binary driven one automation line at a time, with
// each answer read before the next line goes: a test can do things in real
// time between lines (look at a file the game writes as it plays) and can
// pace the game's frames to the clock, so what plays is heard as a player
// hears it rather than raced through faster than real time.
#include <sys/types.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Json.h"

namespace bc::e2e {

class LiveGame {
public:
    // Starts the game with `args` and, on top of this process's environment,
    // the variables in `env`; its log goes to `logFile`.
    LiveGame(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env,
             const std::string& logFile);
    ~LiveGame();
    LiveGame(const LiveGame&) = delete;
    LiveGame& operator=(const LiveGame&) = delete;

    bool started() const { return pid_ > 0; }
    // Sends one line and waits for its answer (null when the game has gone).
    Json Send(const std::string& line);
    // Runs `seconds` of frames (sixty a second) one at a time, held to the
    // clock: a second of game time takes a second, or longer on a busy
    // machine where the game cannot keep up.
    void PlayFor(double seconds);
    // Sends "quit" and waits for the game to end; its exit code.
    int Quit();
    // The lines the game refused, with its answers.
    std::vector<std::string> failed;

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

}  // namespace bc::e2e
