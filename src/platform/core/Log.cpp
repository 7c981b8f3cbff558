#include "platform/core/Log.h"

#include <cstdio>
#include <vector>

namespace bc::Log {
namespace {
struct Line {
    LogLevel level;
    std::string text;
};

struct State {
    std::vector<Line> lines;
    bool echo = true;
    Sink sink;
};

State& state() {
    static State s;
    return s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}
}  // namespace

void Write(LogLevel level, std::string_view line) {
    State& s = state();
    s.lines.push_back({level, std::string(line)});
    if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    if (s.sink) s.sink(level, line);
}

void Info(std::string_view line) { Write(LogLevel::Info, line); }
void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Error(std::string_view line) { Write(LogLevel::Error, line); }

std::size_t CountContaining(std::string_view text) {
    std::size_t n = 0;
    for (const Line& l : state().lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

std::size_t CountAt(LogLevel level) {
    std::size_t n = 0;
    for (const Line& l : state().lines)
        if (l.level == level) ++n;
    return n;
}

void Clear() { state().lines.clear(); }
void SetEcho(bool echo) { state().echo = echo; }
void SetSink(Sink sink) { state().sink = std::move(sink); }

}  // namespace bc::Log
