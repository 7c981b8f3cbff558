#pragma once
// The engine's log: plain sentences at three levels. Lines go to standard
// error and are kept in memory so tests and the automation driver can count
// them.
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

// Lines logged since start (or the last Clear) that contain `text`.
std::size_t CountContaining(std::string_view text);
std::size_t CountAt(LogLevel level);
void Clear();

// Standard error is on by default; tests turn it off to keep output quiet.
void SetEcho(bool echo);

// An extra observer of every line (tests capture with it).
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);

}  // namespace Log
}  // namespace bc
