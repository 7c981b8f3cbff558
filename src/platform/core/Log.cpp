#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace bc::Log {
namespace {
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// What the counts need, in a bounded space however long the process runs
// (a chain of thousands of levels logs millions of lines): how often each
// different line was written, for the first kMaxDistinct different lines,
// and the last kRecent lines past those, which change from line to line
// (figures, names) and are counted while they are recent.
constexpr std::size_t kMaxDistinct = 16384;
constexpr std::size_t kRecent = 1024;

// Loading work on helper threads (a level's ground) may log too: one line
// at a time, whole, in the order the lines were written. Recursive, so a
// sink that logs does not lock itself out.
struct State {
    std::recursive_mutex mutex;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> distinct;
    std::array<std::string, kRecent> recent;
    std::size_t recentNext = 0, recentCount = 0;
    std::array<std::size_t, 3> perLevel{};
    LogLevel echoFrom = LogLevel::Info;
    bool echo = true;
    Sink sink;

    void Keep(LogLevel level, std::string_view line) {
        ++perLevel[static_cast<std::size_t>(level)];
        if (auto it = distinct.find(line); it != distinct.end()) {
            ++it->second;
        } else if (distinct.size() < kMaxDistinct) {
            distinct.emplace(line, 1);
        } else {
            recent[recentNext].assign(line);  // reuses the slot's room
            recentNext = (recentNext + 1) % kRecent;
            recentCount = std::min(recentCount + 1, kRecent);
        }
    }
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
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == 0x7f || c >= 0x80 || c == '\\'; }

void AppendHex(std::string& out, const char* prefix, std::uint32_t value, int digits) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += prefix;
    for (int d = digits - 1; d >= 0; --d) out += kHex[(value >> (4 * d)) & 0xf];
}

// Length of the valid UTF-8 sequence at `at` (2 to 4 bytes) and its code
// point, or 0 when the bytes there are not one.
std::size_t Utf8At(std::string_view s, std::size_t at, std::uint32_t& cp) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
    const unsigned char lead = b(0);
    std::size_t n;
    std::uint32_t min;
    if (lead >= 0xc2 && lead <= 0xdf) n = 2, min = 0x80, cp = lead & 0x1fu;
    else if (lead >= 0xe0 && lead <= 0xef) n = 3, min = 0x800, cp = lead & 0x0fu;
    else if (lead >= 0xf0 && lead <= 0xf4) n = 4, min = 0x10000, cp = lead & 0x07u;
    else return 0;
    if (at + n > s.size()) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3fu);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return n;
}
}  // namespace

std::string Escape(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (!NeedsEscape(c)) {
            out += line[i++];
            continue;
        }
        if (c < 0x80) {
            switch (c) {
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                default:
                    AppendHex(out, "\\x", c, 2);
            }
            ++i;
            continue;
        }
        std::uint32_t cp = 0;
        const std::size_t n = Utf8At(line, i, cp);
        if (n == 0) {
            AppendHex(out, "\\x", c, 2);  // a byte that is not UTF-8
            ++i;
        } else if (cp <= 0x9f) {
            AppendHex(out, "\\u", cp, 4);  // the second set of control codes
            i += n;
        } else {
            out.append(line.substr(i, n));
            i += n;
        }
    }
    return out;
}

void Write(LogLevel level, std::string_view raw) {
    State& s = state();
    // Logged text may hold stored or outside strings: a newline or a terminal
    // escape in one must not forge a line or drive the terminal.
    bool clean = true;
    for (char c : raw) clean = clean && !NeedsEscape(static_cast<unsigned char>(c));
    const std::string line = clean ? std::string(raw) : Escape(raw);
    const std::lock_guard lock(s.mutex);
    if (s.echo && level >= s.echoFrom) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    if (s.sink) s.sink(level, line);
    s.Keep(level, line);
}

void Info(std::string_view line) { Write(LogLevel::Info, line); }
void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
void Error(std::string_view line) { Write(LogLevel::Error, line); }

std::size_t CountContaining(std::string_view text) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    std::size_t n = 0;
    for (const auto& [line, count] : s.distinct)
        if (line.find(text) != std::string::npos) n += count;
    for (std::size_t i = 0; i < s.recentCount; ++i)
        if (s.recent[i].find(text) != std::string::npos) ++n;
    return n;
}

std::size_t CountAt(LogLevel level) {
    const std::lock_guard lock(state().mutex);
    return state().perLevel[static_cast<std::size_t>(level)];
}

std::size_t KeptBytes() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    std::size_t bytes = 0;
    for (const auto& entry : s.distinct) bytes += entry.first.capacity() + sizeof(entry);
    for (const std::string& line : s.recent) bytes += line.capacity();
    return bytes;
}

void Clear() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.distinct.clear();
    for (std::string& line : s.recent) line.clear();
    s.recentNext = s.recentCount = 0;
    s.perLevel = {};
}
void SetEcho(bool echo) {
    const std::lock_guard lock(state().mutex);
    state().echo = echo;
}
void SetEchoLevel(LogLevel lowest) {
    const std::lock_guard lock(state().mutex);
    state().echoFrom = lowest;
}
void SetSink(Sink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

}  // namespace bc::Log
