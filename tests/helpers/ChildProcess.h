#pragma once
// Starts a program from tests/helpers (or any path) as a child process with
// its standard output on a pipe, so a test can wait for a line and then kill
// the child at that point.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace bc::test {

// Starts `program` with `args`, its standard output on a pipe whose read end
// goes to `stdoutFd` and its standard error to /dev/null; -1 when it cannot.
inline pid_t SpawnWithOutputPipe(const std::string& program, std::vector<std::string> args, int& stdoutFd) {
    stdoutFd = -1;
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    stdoutFd = fds[0];
    return pid;
}

class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> args) {
        int fd = -1;
        pid_ = SpawnWithOutputPipe(program, std::move(args), fd);
        if (fd >= 0) out_ = fdopen(fd, "r");
    }
    ~ChildProcess() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (out_) fclose(out_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0 && out_ != nullptr; }
    // The next line of its output without the newline; empty at the end.
    std::string ReadLine() {
        char line[4096];
        if (!out_ || !std::fgets(line, sizeof line, out_)) return {};
        std::string s = line;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    // Kills it and waits; true when the kill is what ended it.
    bool Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    bool reaped_ = false;
};

inline std::string HelperPath(const char* name) { return std::string(BC_HELPER_DIR) + "/" + name; }

}  // namespace bc::test
