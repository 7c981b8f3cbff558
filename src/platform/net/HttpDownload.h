#pragma once
// A download over HTTP(S) that never blocks a frame: `Start` only queues
// it, and `Http::Poll()` (once per frame) moves every running download on
// without waiting. Each has a connect time-out, a total time-out and a size
// cap, follows at most a few redirects, and speaks only http and https; a
// download that breaks any of these ends failed, with what it got dropped.
// A poll sets up at most one new transfer and takes in at most a few tens
// of kilobytes of all answers together, so no frame carries a burst.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/AsyncOperation.h"

namespace bc {

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    std::size_t maxBytes = 1024 * 1024;
    long maxRedirects = 5;
};

class HttpDownload final : public AsyncOperation {
public:
    // Queued at once; a later Poll starts it (one new transfer per poll,
    // in the order queued).
    static std::shared_ptr<HttpDownload> Start(std::string url, HttpLimits limits = {});
    ~HttpDownload() override;

    bool isDone() const override { return done_; }
    // Done and an HTTP success status with the whole body.
    bool succeeded() const { return done_ && error_.empty(); }
    const std::string& text() const { return body_; }
    // Why it failed, in a sentence (no body, no secrets).
    const std::string& error() const { return error_; }
    const std::string& url() const { return url_; }
    long status() const { return status_; }

    // Used by the poller.
    struct Impl;

private:
    HttpDownload() = default;
    void Begin();  // sets the transfer up and hands it to the poller
    friend struct Impl;
    friend void PollHttp();
    std::string url_;
    HttpLimits limits_;
    std::string body_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
    bool paused_ = false;  // past this poll's share of bytes; resumed next poll
    void* easy_ = nullptr;
};

namespace Http {
// Moves every running download on, without waiting; ends finished ones.
void Poll();
// Downloads not yet done: running, or queued to start.
std::size_t running();
// Of those, the ones still waiting for a poll to start them.
std::size_t queued();
}  // namespace Http

}  // namespace bc
