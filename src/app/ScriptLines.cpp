/*
 * Splits a descriptor's bytes into lines through one fixed buffer, where `pos_` to `filled_` is
 * the part not yet handed out. Open must succeed before Next is called; Next refills the buffer
 * only once it is used up, and joins lines that span several reads.
 */
#include "app/ScriptLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/RegularFile.h"

namespace bc {

// Standard input is borrowed, so only a descriptor that Open opened itself is closed.
ScriptLines::~ScriptLines() {
    if (ownsFd_) ::close(fd_);
}

bool ScriptLines::Open(const std::string& script, std::string& error) {
    struct stat st{};
    if (script == "-") {
        // A terminal or a socket is as good as a pipe here: someone types or sends lines.
        if (::fstat(STDIN_FILENO, &st) != 0 ||
            !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || ::isatty(STDIN_FILENO))) {
            error = "standard input is not a file, a pipe or a terminal";
            return false;
        }
        fd_ = STDIN_FILENO;
        return true;
    }
    if (::stat(script.c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) {
        fd_ = ::open(script.c_str(), O_RDONLY | O_CLOEXEC);  // waits for the writer, as a pipe should
        if (fd_ < 0) error = "cannot open the script " + script + " (" + std::strerror(errno) + ")";
    } else {
        std::string why;
        fd_ = RegularFile::Open(script, &why);
        // `rfind` at position 0 is a prefix test: only reasons starting "it is " get the extra
        // words.
        if (fd_ < 0) error = "the script " + script + ": " + why + (why.rfind("it is ", 0) == 0 ? " or a pipe" : "");
    }
    ownsFd_ = fd_ >= 0;
    return ownsFd_;
}

ScriptLines::Read ScriptLines::Next(std::string& line) {
    line.clear();
    bool any = false, tooLong = false;
    for (;;) {
        if (pos_ == filled_) {
            if (atEnd_) break;
            const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                failure_ = std::strerror(errno);
                // `lineNumber_` has not moved yet, so it still names the last line read in full.
                return Read::Failed;
            }
            // A read of 0 bytes is remembered, so a terminal is not asked again after its end.
            atEnd_ = n == 0;
            pos_ = 0;
            filled_ = static_cast<std::size_t>(n);
            continue;
        }
        // Set for a lone newline too: "a\n\nb" gives "a", an empty line, "b", then End.
        any = true;
        const char* from = buffer_.data() + pos_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', filled_ - pos_));
        const std::size_t take = newline ? static_cast<std::size_t>(newline - from) : filled_ - pos_;
        // A line of exactly 1048576 bytes is kept; one more byte makes it TooLong.
        if (!tooLong && line.size() + take > kMaxLine) {
            tooLong = true;
            std::string().swap(line);  // let the memory go; the rest of the line is skipped
        }
        if (!tooLong) line.append(from, take);
        pos_ += take;
        if (newline) {
            ++pos_;
            break;
        }
    }
    if (!any) return Read::End;
    ++lineNumber_;
    return tooLong ? Read::TooLong : Read::Line;
}

}  // namespace bc
