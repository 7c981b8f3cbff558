/*
 * Starts the game as a child process joined by two pipes, one feeding its standard input and one
 * reading its standard output, while its standard error goes to the log file. Every exchange
 * passes through Send, which writes one line and blocks until a full answer line or the end of the
 * output. PlayFor and Quit are built on it. The process id and the two streams are the shared
 * state; a failed start leaves the id at -1, so check started() first.
 */
#include "e2e/LiveGame.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace bc::e2e {

LiveGame::LiveGame(const std::vector<std::string>& args,
                   const std::vector<std::pair<std::string, std::string>>& env, const std::string& logFile) {
    ::signal(SIGPIPE, SIG_IGN);  // a game that has gone ends its answers, not this process
    int toGame[2], fromGame[2];
    if (pipe(toGame) != 0) return;
    if (pipe(fromGame) != 0) {
        close(toGame[0]);
        close(toGame[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toGame[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromGame[1], STDOUT_FILENO);
    // The child must drop the original pipe ends after the dup2 calls. If it kept the write end of
    // its own input, closing in_ here would never reach it as end of file.
    for (int fd : {toGame[0], toGame[1], fromGame[0], fromGame[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> words{BC_BACKCOUNTRY};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    // The tests read the game's info lines, which a player's terminal is spared.
    std::vector<std::string> vars{"BACKCOUNTRY_VERBOSE=1"};
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "BACKCOUNTRY_VERBOSE=", 20) == 0) continue;
        bool replaced = false;
        // Comparing "name=" with its equals sign keeps an override of HOME from also dropping
        // HOMEPAGE.
        for (const auto& [name, value] : env) replaced |= std::strncmp(*e, (name + "=").c_str(), name.size() + 1) == 0;
        if (!replaced) vars.emplace_back(*e);
    }
    for (const auto& [name, value] : env) vars.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);

    if (posix_spawn(&pid_, BC_BACKCOUNTRY, &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end closed, fgets in Send sees end of file once the game exits,
    // instead of waiting forever.
    close(toGame[0]);
    close(fromGame[1]);
    in_ = fdopen(toGame[1], "w");
    out_ = fdopen(fromGame[0], "r");
}

LiveGame::~LiveGame() {
    if (in_) fclose(in_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_) fclose(out_);
}

Json LiveGame::Send(const std::string& line) {
    if (!in_ || !out_) return {};
    std::fputs((line + "\n").c_str(), in_);
    std::fflush(in_);
    std::string answer;
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, out_)) {
        answer += chunk;
        if (!answer.empty() && answer.back() == '\n') break;
    }
    Json parsed = Json::Parse(answer);
    if (parsed.Has("error")) failed.push_back(line + " -> " + parsed["error"].String());
    return parsed;
}

void LiveGame::PlayFor(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const int frames = int(seconds * 60 + 0.5);
    for (int frame = 1; frame <= frames; ++frame) {
        if (Send(R"({"op":"frames","n":1})").isNull()) return;
        // Deadlines count from the start, so one slow frame does not delay the later ones: frame
        // 30 is due at 0.5 s whatever came before.
        std::this_thread::sleep_until(start + std::chrono::duration<double>(frame / 60.0));
    }
}

int LiveGame::Quit() {
    Send(R"({"op":"quit"})");
    if (in_) {
        fclose(in_);
        in_ = nullptr;
    }
    int status = 0;
    if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) {
        // The process is reaped, so the destructor must not signal an id the system may have given
        // to another process.
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return -1;
}

}  // namespace bc::e2e
