// backcountry: a window where a display exists, the headless demo otherwise;
// --script drives either through the automation driver.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "app/AutomationDriver.h"
#include "app/CommandLine.h"
#include "app/GameCommands.h"
#include "app/GameRuntime.h"
#include "app/HeadlessDemo.h"
#include "app/ScriptLines.h"
#include "app/StartupProblemScreen.h"
#include "platform/core/Log.h"
#include "scenes/AllScenes.h"

namespace {

// A script that cannot be read ends the run with this code, as a bad command line does.
constexpr int kUnreadableScript = 2;

bool OpenScript(bc::ScriptLines& lines, const std::string& script) {
    std::string error;
    if (lines.Open(script, error)) return true;
    bc::Log::Error("Cannot read " + error);
    return false;
}

// Drives the run from the script; the exit code.
int Drive(bc::AutomationDriver& driver, bc::ScriptLines& lines, const std::string& script) {
    const bool clean = driver.Run(lines, std::cout);
    if (!lines.failure().empty()) {
        bc::Log::Error("Cannot read the script " + script + " past line " + std::to_string(lines.lineNumber()) + " (" +
                       lines.failure() + ")");
        return kUnreadableScript;
    }
    return clean ? 0 : 1;
}

int RunScript(bc::GameRuntime& runtime, const std::string& script) {
    bc::ScriptLines lines;
    if (!OpenScript(lines, script)) return kUnreadableScript;
    bc::AutomationDriver driver(runtime);
    bc::RegisterGameCommands(driver, runtime);
    runtime.engine().LoadScene(bc::scenes::FirstScene());
    return Drive(driver, lines, script);
}

// A run that cannot start ends with this code, after saying why.
constexpr int kCannotStart = 3;

void RunUntilClosed(bc::GameRuntime& runtime) {
    auto last = std::chrono::steady_clock::now();
    while (!runtime.quitRequested()) {
        const auto now = std::chrono::steady_clock::now();
        runtime.Frame(std::chrono::duration<float>(now - last).count());
        last = now;
    }
}

// The reason is in the log already; a window also shows it until the
// player closes it (a script drives that screen like any other).
int CannotStart(bc::GameRuntime& runtime, const bc::Options& options) {
    if (options.headless || !runtime.OpenWindow(false)) return kCannotStart;
    bc::ShowStartupProblem(runtime, runtime.startupProblem());
    if (options.script) {
        bc::ScriptLines lines;
        bc::AutomationDriver driver(runtime);
        if (OpenScript(lines, *options.script)) Drive(driver, lines, *options.script);
    } else {
        RunUntilClosed(runtime);
    }
    return kCannotStart;
}

int RunWindowed(bc::GameRuntime& runtime) {
    runtime.engine().LoadScene(bc::scenes::FirstScene());
    RunUntilClosed(runtime);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bc::Options options;
    std::string error;
    if (!bc::ParseCommandLine(argc, argv, options, error)) {
        std::cerr << "backcountry: " << error << "\n" << bc::UsageText();
        return 2;
    }
    if (options.help || options.version) {
        std::cout << (options.help ? bc::UsageText() : bc::VersionText());
        return 0;
    }
    // A player's terminal shows what went wrong; the rest of the log is
    // still counted for the automation's `log` command.
    const char* verbose = std::getenv("BACKCOUNTRY_VERBOSE");
    if (!options.verbose && !(verbose && *verbose && std::string_view(verbose) != "0"))
        bc::Log::SetEchoLevel(bc::LogLevel::Warning);
    bc::GameRuntime runtime(options);
    if (!runtime.startupProblem().empty()) return CannotStart(runtime, options);
    const bool windowed = !options.headless && runtime.OpenWindow(false);
    if (!options.headless && !windowed)
        bc::Log::Warning(options.script ? "No display: running the script headless"
                                        : "No display: running the headless demo (--headless runs it on purpose)");
    if (options.script) return RunScript(runtime, *options.script);
    if (windowed) return RunWindowed(runtime);
    return bc::RunHeadlessDemo(runtime, std::cout);
}
