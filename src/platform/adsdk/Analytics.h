#pragma once
// The analytics service: events and timed events kept as JSON lines in
// "analytics.jsonl" in the data folder, each with the seconds since start
// (and a timed event's duration). No identifier of the player or the device
// is written, nor the service key. Lines are buffered and appended once a
// frame (`Flush`), never synced per event; past `kMaxBytes` the file rolls
// over to "analytics.1.jsonl", so it stays bounded.
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace bc::Analytics {

inline constexpr std::size_t kMaxBytes = 256 * 1024;

// Starts the service into a folder (the data folder in a run); the key
// only marks that an account is set and is never written.
void Start(std::string_view key, const std::filesystem::path& folder);
bool started();
void Stop();  // flushes, then forgets the folder

void LogEvent(std::string_view name);
void BeginTimedEvent(std::string_view name);
// Writes the event with its duration; an event never begun writes nothing.
void EndTimedEvent(std::string_view name);

// Appends the buffered lines (the end of a frame).
void Flush();
std::filesystem::path File();
std::size_t eventsWritten();

}  // namespace bc::Analytics
