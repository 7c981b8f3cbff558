#pragma once
// Steps the resumable routines of every component once per frame.
#include <memory>
#include <vector>

#include "platform/core/Coroutine.h"
#include "platform/core/Object.h"

namespace bc {

class Component;

class CoroutineRunner {
public:
    ~CoroutineRunner();

    // Takes the routine, runs it to its first wait, and keeps it if unfinished.
    CoroutineId Start(Component& owner, Coroutine routine);
    void Stop(CoroutineId id);
    void StopAll(const Component& owner);
    // Resumes every routine whose wait is over.
    void ResumeDue();
    std::size_t size() const { return running_.size(); }

private:
    struct Running {
        CoroutineId id;
        const Component* owner;
        std::shared_ptr<ObjectLife> life;
        Coroutine::Handle handle;
    };
    void Halt(Running& r);

    std::vector<Running> running_;
    CoroutineId nextId_ = 1;
    CoroutineId resumingId_ = 0;
    bool stopResuming_ = false;
};

}  // namespace bc
