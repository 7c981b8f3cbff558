#pragma once
// The engine's log: plain sentences at three levels. Lines go to standard
// error (a player's run shows warnings and errors only) and are counted in
// memory so tests and the automation driver can ask how often a line came.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace bc {

enum class LogLevel { Info, Warning, Error };

namespace Log {

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
// Every line is written with its control characters (C0, DEL, C1), bytes
// that are not UTF-8 and backslashes shown as escapes (\n, \x1b, \u0085,
// \\), so one call is always one plain line; valid UTF-8 is kept.
void Write(LogLevel level, std::string_view line);
std::string Escape(std::string_view line);

// Lines logged since start (or the last Clear) that contain `text`. Exact
// for the first 16,384 different lines; lines different from all of those
// are counted while they are among the last 1,024 such lines, so the log
// keeps a bounded room however long the process runs.
std::size_t CountContaining(std::string_view text);
// Exact, always.
std::size_t CountAt(LogLevel level);
// The room the kept lines take (their text and bookkeeping).
std::size_t KeptBytes();
void Clear();

// Standard error is on by default; tests turn it off to keep output quiet.
void SetEcho(bool echo);
// Lines below `lowest` are kept and counted but not echoed (default: Info,
// every line).
void SetEchoLevel(LogLevel lowest);

// An extra observer of every line (tests capture with it).
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);

}  // namespace Log
}  // namespace bc
