/*
 * Runs a program to its end, capturing its standard output, exit code and wall time, and picks
 * numbers out of that output by key.
 */
#include "support/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace bc::bench {

ChildRun RunChild(const std::vector<std::string>& argv) {
    ChildRun run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    // args[0] is used as a path, without a search of PATH.
    const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned == 0) {
        char buffer[4096];
        // Drained before waitpid: a child blocked on a full pipe would never exit. The loop ends
        // once no write end is open, hence the parent closing its own first.
        for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, std::size_t(n));
        int status = 0;
        ::waitpid(pid, &status, 0);
        run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // A child ended by a signal has no exit status and gives -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ::close(pipeFds[0]);
    return run;
}

// With " build_ms=2.5", "build_ms" gives 2.5; a missing key gives 0, just like a field that holds
// 0.
double Field(const std::string& output, const std::string& key) {
    const std::string tag = " " + key + "=";  // every field starts with a space
    const std::size_t at = output.find(tag);
    return at == std::string::npos ? 0.0 : std::strtod(output.c_str() + at + tag.size(), nullptr);
}

}  // namespace bc::bench
