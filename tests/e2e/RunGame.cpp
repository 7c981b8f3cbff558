/*
 * Starts the game as a child process through the shell and turns what it leaves behind into a
 * RunResult. The script and both output streams pass through files in a temporary folder, so a
 * call blocks until the game ends and only then reads its answers. The other functions prepare a
 * data folder beforehand or parse the answers afterwards.
 */
#include "e2e/RunGame.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/prefs/PreferenceStore.h"

namespace bc::e2e {

std::string FreshDataDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("bc-e2e-" + name + "-" + std::to_string(::getpid()));
    // The process id keeps parallel test processes apart; a name used twice in one process starts
    // empty again.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string Slurp(const std::filesystem::path& file) {
    std::stringstream s;
    s << std::ifstream(file, std::ios::binary).rdbuf();
    return s.str();
}

std::vector<Json> Answers(const RunResult& result) {
    std::vector<Json> out;
    for (const auto& line : result.answers) out.push_back(Json::Parse(line));
    return out;
}

RunResult RunGame(const std::vector<std::string>& args, const std::string& script) {
    return RunGameVia(std::string("'") + BC_BACKCOUNTRY + "'", args, script);
}

// When the 300 seconds run out, timeout exits with 124, so a check for exit code 0 fails.
std::string BoundedLauncher() { return std::string("timeout 300 '") + BC_BACKCOUNTRY + "'"; }

RunResult RunGameVia(const std::string& launcher, const std::vector<std::string>& args, const std::string& script) {
    // Named by process id alone, so runs within one process must follow one another.
    const auto dir = std::filesystem::temp_directory_path() / ("bc-run-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto in = dir / "script.jsonl", out = dir / "out.txt", err = dir / "err.txt";
    std::ofstream(in) << script;

    // Every log line, as the tests read them; a run about the player's quiet
    // terminal takes the variable away in its launcher.
    std::string cmd = "export BACKCOUNTRY_VERBOSE=1; " + launcher;
    // {"--seed", "7"} is appended as '--seed' '7', reaching the launcher's last program.
    for (const auto& a : args) cmd += " '" + a + "'";
    cmd += " < '" + in.string() + "' > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(cmd.c_str());

    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream o(out);
    for (std::string line; std::getline(o, line);) r.answers.push_back(line);
    std::stringstream e;
    e << std::ifstream(err).rdbuf();
    r.log = e.str();
    std::filesystem::remove_all(dir);
    return r;
}

std::string WithNoticesSeen(const std::string& dataDir) {
    auto store = PreferenceStore::Open((std::filesystem::path(dataDir) / "prefs.sqlite").string());
    store->SetInt("PrivacyPolicy", 1);
    store->SetInt("InformationVersion1", 1);
    // Stored before the game, a separate process, starts on this folder.
    store->Flush();
    return dataDir;
}

}  // namespace bc::e2e
