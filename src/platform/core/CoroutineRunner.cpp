/*
 * Owns the started routines and resumes them as their waits end. Start runs a routine to its first
 * wait and stores it; ResumeDue later asks the leaf of each chain whether it may go on. Stopping a
 * routine empties its entry but leaves it in place, and ResumeDue sweeps out empty entries after
 * its pass, so indexes stay valid while routines run.
 */
#include "platform/core/CoroutineRunner.h"

#include <algorithm>

#include "platform/core/Component.h"

namespace bc {

CoroutineRunner::~CoroutineRunner() {
    for (Running& r : running_)
        if (r.handle) r.handle.destroy();
}

CoroutineId CoroutineRunner::Start(Component& owner, Coroutine routine) {
    Coroutine::Handle h = routine.release();
    if (!h) return 0;
    const CoroutineId id = nextId_++;
    h.resume();  // runs to its first wait, as a routine starts at once
    if (h.done()) {
        h.destroy();
        return id;
    }
    running_.push_back({id, &owner, owner.life(), h});
    return id;
}

void CoroutineRunner::Halt(Running& r) {
    if (!r.handle) return;
    // A routine that stops itself is still on the stack: finish it after it
    // suspends.
    if (r.id == resumingId_) {
        stopResuming_ = true;
        return;
    }
    // This also destroys a child routine it awaits, through the promise's destructor.
    r.handle.destroy();
    r.handle = {};
}

void CoroutineRunner::Stop(CoroutineId id) {
    for (Running& r : running_)
        if (r.id == id) Halt(r);
}

void CoroutineRunner::StopAll(const Component& owner) {
    for (Running& r : running_)
        if (r.owner == &owner) Halt(r);
}

void CoroutineRunner::ResumeDue() {
    // Routines started during this pass wait for the next frame's pass.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index each time, since a resumed routine may start another and make the
        // vector reallocate.
        Coroutine::Handle h = running_[i].handle;
        if (!h) continue;
        if (!running_[i].life->object) {
            h.destroy();
            running_[i].handle = {};
            continue;
        }
        Coroutine::promise_type* leaf = h.promise().leaf;
        if (!leaf->wait.Ready()) continue;
        // Cleared before resuming, because the routine writes its next wait into these same
        // fields.
        leaf->wait.kind = CoroutineWait::Kind::None;
        leaf->wait.condition = nullptr;
        leaf->wait.operation = nullptr;
        resumingId_ = running_[i].id;
        stopResuming_ = false;
        Coroutine::Handle::from_promise(*leaf).resume();
        resumingId_ = 0;
        if (running_[i].handle && (stopResuming_ || running_[i].handle.done())) {
            running_[i].handle.destroy();
            running_[i].handle = {};
        }
    }
    std::erase_if(running_, [](const Running& r) { return !r.handle; });
}

}  // namespace bc
