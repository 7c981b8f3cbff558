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
void Write(LogLevel level, std::string_view line);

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
