#pragma once
// The lines of an automation script: a file, a pipe (a FIFO waits for its
// writer) or standard input. Anything else is refused before the first
// line: a folder has no lines and a device such as /dev/zero never ends.
// A line longer than kMaxLine is not kept: the reader skips to its end and
// says so, so a file without a newline cannot fill the memory.
#include <cstddef>
#include <string>
#include <vector>

namespace bc {

class ScriptLines {
public:
    static constexpr std::size_t kMaxLine = 1 << 20;  // bytes

    ScriptLines() = default;
    ~ScriptLines();
    ScriptLines(const ScriptLines&) = delete;
    ScriptLines& operator=(const ScriptLines&) = delete;

    // `script` is a path or "-" for standard input; false with `error`
    // ("the script X is a folder, not a file or a pipe").
    bool Open(const std::string& script, std::string& error);

    enum class Read { Line, TooLong, End, Failed };
    // The next line, without its newline. TooLong leaves `line` empty;
    // Failed means the script could not be read on (see failure()).
    Read Next(std::string& line);

    std::size_t lineNumber() const { return lineNumber_; }  // of the last line read, from 1
    const std::string& failure() const { return failure_; }

private:
    int fd_ = -1;
    bool ownsFd_ = false;
    bool atEnd_ = false;
    std::vector<char> buffer_ = std::vector<char>(64 * 1024);
    std::size_t pos_ = 0, filled_ = 0;
    std::size_t lineNumber_ = 0;
    std::string failure_;
};

}  // namespace bc
