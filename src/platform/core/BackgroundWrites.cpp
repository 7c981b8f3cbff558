/*
 * Runs queued jobs one at a time on a single thread and hands their failures to whoever waits
 * next. The free functions share one Writer, whose mutex guards the queue, the failures and both
 * flags. Post wakes the loop in Run through wake_, and Run signals idle_ when the queue drains,
 * which releases Finish.
 */
#include "platform/core/BackgroundWrites.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace bc::BackgroundWrites {
namespace {

class Writer {
public:
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Run leaves its loop only once the queue is empty, so this join waits for the remaining
        // jobs. Without a single Post there is no thread to join.
        if (thread_.joinable()) thread_.join();
    }

    void Post(std::function<std::string()> job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }

    std::vector<std::string> Finish() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough: a job is popped before it runs, and busy_ covers that gap.
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
        return std::exchange(failures_, {});
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, with nothing left to write
            std::function<std::string()> job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            // Unlocked while the job runs, so Post need not wait behind a slow write.
            lock.unlock();
            std::string failure = job();
            lock.lock();
            busy_ = false;
            if (!failure.empty()) failures_.push_back(std::move(failure));
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<std::string()>> queue_;
    std::vector<std::string> failures_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

void Post(std::function<std::string()> job) { TheWriter().Post(std::move(job)); }

void Finish() {
    for (const std::string& failure : TheWriter().Finish()) Log::Warning(failure);
}

}  // namespace bc::BackgroundWrites
