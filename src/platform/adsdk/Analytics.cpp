/*
 * Gathers events as JSON lines in one shared buffer and appends them to a file on this device.
 * Logging touches only memory; the disk is reached in Flush, which Stop also runs. Events logged
 * before Start are ignored. The shared state has no lock, so calls must not overlap between
 * threads.
 */
#include "platform/adsdk/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/RegularFile.h"
#include "platform/core/Time.h"
#include "platform/data/Json.h"

namespace bc::Analytics {
namespace {

struct State {
    bool started = false;
    std::filesystem::path folder;
    std::string buffer;
    // The transparent comparator lets EndTimedEvent look a name up without building a string.
    std::map<std::string, float, std::less<>> timed;
    std::size_t written = 0;
    bool warned = false;
};

State& S() {
    static State s;
    return s;
}

// A negative `duration` means none, and the line then carries no "seconds".
void Append(std::string_view kind, std::string_view name, double duration) {
    State& s = S();
    if (!s.started) return;
    Json line = Json::Object().Set("t", double(Time::realtimeSinceStartup())).Set("kind", kind).Set("event", name);
    if (duration >= 0) line.Set("seconds", duration);
    s.buffer += line.Dump();
    s.buffer += '\n';
}

}  // namespace

void Start(std::string_view key, const std::filesystem::path& folder) {
    State& s = S();
    s.started = true;
    s.folder = folder;
    s.timed.clear();
    if (key.empty()) Log::Info("Analytics started without a key: events stay on this device");
}

bool started() { return S().started; }

void Stop() {
    // Must precede the reset, which wipes the buffer and the folder Flush needs.
    Flush();
    S() = State{};
}

std::filesystem::path File() { return S().folder / "analytics.jsonl"; }
std::size_t eventsWritten() { return S().written; }

void LogEvent(std::string_view name) { Append("event", name, -1); }

void BeginTimedEvent(std::string_view name) {
    State& s = S();
    if (!s.started) return;
    // Beginning a name that is still open restarts its clock.
    s.timed[std::string(name)] = Time::realtimeSinceStartup();
    Append("begin", name, -1);
}

void EndTimedEvent(std::string_view name) {
    State& s = S();
    auto it = s.timed.find(name);
    if (it == s.timed.end()) return;
    // Begun at 12.0 and ended at 15.5 gives 3.5; an end without a begin logs nothing.
    const double seconds = double(Time::realtimeSinceStartup()) - double(it->second);
    s.timed.erase(it);
    Append("end", name, seconds);
}

void Flush() {
    State& s = S();
    if (!s.started || s.buffer.empty()) return;
    const std::filesystem::path file = File();
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Rotates before the append would pass the limit, replacing the previous rotated file. A
    // missing file sets `ec` and skips this.
    if (!ec && size + s.buffer.size() > kMaxBytes) std::filesystem::rename(file, s.folder / "analytics.1.jsonl", ec);
    std::string why;
    if (const int fd = RegularFile::OpenForWriting(file, O_APPEND, &why); fd >= 0) {
        std::size_t done = 0;
        // A write may take only part of the buffer, so the rest is offered again.
        while (done < s.buffer.size()) {
            const ssize_t n = ::write(fd, s.buffer.data() + done, s.buffer.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
        if (done == s.buffer.size()) {
            // One newline per event, so a begin and end pair counts as two.
            for (char c : s.buffer) s.written += c == '\n';
        }
    } else if (!s.warned) {
        s.warned = true;
        Log::Warning("Analytics: cannot write " + file.string() + " (" + why + "); events of this run are dropped");
    }
    s.buffer.clear();  // keeps its capacity: no allocation on the next frame's lines
}

}  // namespace bc::Analytics
