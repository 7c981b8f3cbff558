#include "platform/net/HttpDownload.h"

#include <curl/curl.h>

#include <vector>

#include "platform/core/Log.h"

namespace bc {
namespace {

// Setting up a transfer (its handle, name lookup and connection) is the
// costly part of a download's first poll: started all at once, a burst of
// icon pictures would land that cost in one frame. Each poll starts at most
// this many queued downloads, so the set-up is spread over frames.
constexpr std::size_t kStartsPerPoll = 1;
// Taking in what has arrived costs in proportion to its size (about half a
// millisecond for 128 kB here), and answers that come in together would land
// it in one frame: a poll takes at most this much of all downloads together;
// the rest waits, paused, for the next poll.
constexpr std::size_t kBytesPerPoll = 48 * 1024;

struct Multi {
    CURLM* handle = nullptr;
    std::vector<std::shared_ptr<HttpDownload>> queued;  // in the order started
    std::vector<std::shared_ptr<HttpDownload>> running;
    std::size_t budget = kBytesPerPoll;  // bytes this poll may still take in
    std::size_t firstResumed = 0;  // turns round, so every paused download gets its share
    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    ~Multi() {
        queued.clear();
        for (auto& d : running) d.reset();
        curl_multi_cleanup(handle);
    }
};

Multi& M() {
    static Multi m;
    return m;
}

}  // namespace

struct HttpDownload::Impl {
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto* self = static_cast<HttpDownload*>(user);
        const std::size_t n = size * count;
        if (self->body_.size() + n > self->limits_.maxBytes) {
            self->error_ = "the answer is larger than " + std::to_string(self->limits_.maxBytes) + " bytes";
            return 0;  // ends the transfer
        }
        Multi& m = M();
        if (m.budget == 0) {
            self->paused_ = true;  // curl keeps the piece and hands it over again on resume
            return CURL_WRITEFUNC_PAUSE;
        }
        m.budget -= n < m.budget ? n : m.budget;
        self->body_.append(data, n);
        return n;
    }
};

std::shared_ptr<HttpDownload> HttpDownload::Start(std::string url, HttpLimits limits) {
    std::shared_ptr<HttpDownload> d(new HttpDownload);
    d->url_ = std::move(url);
    d->limits_ = limits;
    M().queued.push_back(d);
    return d;
}

void HttpDownload::Begin() {
    Multi& m = M();
    CURL* easy = curl_easy_init();
    if (!easy || !m.handle) {
        error_ = "the download could not be set up";
        done_ = true;
        if (easy) curl_easy_cleanup(easy);
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits_.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits_.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBytes));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A few documents and pictures per run: no connection is kept open.
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    easy_ = easy;
    curl_multi_add_handle(m.handle, easy);
}

HttpDownload::~HttpDownload() {
    if (easy_) {
        curl_multi_remove_handle(M().handle, static_cast<CURL*>(easy_));
        curl_easy_cleanup(static_cast<CURL*>(easy_));
    }
}

void PollHttp() {
    Multi& m = M();
    for (std::size_t started = 0; started < kStartsPerPoll && !m.queued.empty(); ++started) {
        std::shared_ptr<HttpDownload> d = std::move(m.queued.front());
        m.queued.erase(m.queued.begin());
        d->Begin();
        if (!d->done_) m.running.push_back(std::move(d));
    }
    if (m.running.empty()) return;
    m.budget = kBytesPerPoll;
    m.firstResumed = (m.firstResumed + 1) % m.running.size();
    for (std::size_t i = 0; i < m.running.size(); ++i) {
        HttpDownload& d = *m.running[(m.firstResumed + i) % m.running.size()];
        if (!d.paused_ || !d.easy_) continue;
        d.paused_ = false;
        curl_easy_pause(static_cast<CURL*>(d.easy_), CURLPAUSE_CONT);
    }
    int still = 0;
    curl_multi_perform(m.handle, &still);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(m.handle, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        HttpDownload* d = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &d);
        if (!d) continue;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &d->status_);
        const CURLcode result = msg->data.result;
        if (result != CURLE_OK) {
            if (!d->error_.empty()) {
            } else if (result == CURLE_HTTP_RETURNED_ERROR) {
                d->error_ = "the server answered " + std::to_string(d->status_);
            } else {
                d->error_ = curl_easy_strerror(result);
            }
            d->body_.clear();
        }
        d->done_ = true;
        curl_multi_remove_handle(m.handle, easy);
        curl_easy_cleanup(easy);
        d->easy_ = nullptr;
    }
    std::erase_if(m.running, [](const std::shared_ptr<HttpDownload>& d) { return d->done_; });
}

namespace Http {
void Poll() { PollHttp(); }
std::size_t running() { return M().running.size() + M().queued.size(); }
std::size_t queued() { return M().queued.size(); }
}  // namespace Http

}  // namespace bc
