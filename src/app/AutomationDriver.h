#pragma once
// Drives a running game from JSON lines: each line is one command object
// {"op": ...}; each gets one JSON answer line. See docs/automation.md.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "app/ScriptLines.h"
#include "platform/data/Json.h"

namespace bc {

class GameRuntime;

class AutomationDriver {
public:
    // Answers the command; on failure sets `error` (the answer is then ignored).
    using Command = std::function<Json(const Json& command, std::string& error)>;

    explicit AutomationDriver(GameRuntime& runtime);

    // Adds or replaces a command (game-specific ones: autopilot, vehicle).
    void AddCommand(std::string op, Command command);

    // Runs one line and returns the answer line.
    std::string Execute(std::string_view line);
    // Runs every line of `in`, answers on `out`; true when no line failed
    // (a line too long to keep answers an error). A script that cannot be
    // read on ends the run: see in.failure().
    bool Run(ScriptLines& in, std::ostream& out);

    bool quitRequested() const { return quit_; }
    int failures() const { return failures_; }

private:
    void AddBuiltins();
    void RunFrames(long long frames);

    GameRuntime& runtime_;
    std::map<std::string, Command, std::less<>> commands_;
    bool quit_ = false;
    int failures_ = 0;
};

}  // namespace bc
