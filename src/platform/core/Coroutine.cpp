/*
 * Records what a suspended routine waits for and decides when it may go on. A wait is written into
 * the promise of the waiting routine, which also becomes the leaf of its root, so CoroutineRunner
 * tests only the innermost routine of a chain. Times and frames come from the current engine's
 * clock, so an engine must exist before a routine waits.
 */
#include "platform/core/Coroutine.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace bc {
namespace {
void BeginWait(Coroutine::Handle h, CoroutineWait::Kind kind) {
    Coroutine::promise_type& p = h.promise();
    p.wait.kind = kind;
    p.wait.frame = Engine::Current().clock().frameCount;
    p.root->leaf = &p;
}
}  // namespace

// Once this returns, the routine ends like a finished one, so a routine awaiting it carries on.
void Coroutine::promise_type::unhandled_exception() { Log::Error("A coroutine stopped on an uncaught exception"); }

bool CoroutineWait::Ready() const {
    const Clock& clock = Engine::Current().clock();
    switch (kind) {
        case Kind::None:
            return true;
        case Kind::NextFrame:
            // A wait begun in frame 10 is not over in that frame's pass, but in frame 11.
            return clock.frameCount > frame;
        case Kind::ScaledTime:
            return clock.time >= until;
        case Kind::UnscaledTime:
            return clock.unscaledTime >= until;
        case Kind::Condition:
            return condition();
        case Kind::Operation:
            return !operation || operation->isDone();
    }
    return true;
}

void WaitForSeconds::await_suspend(Coroutine::Handle h) const {
    BeginWait(h, CoroutineWait::Kind::ScaledTime);
    h.promise().wait.until = Engine::Current().clock().time + seconds;
}

void WaitForSecondsRealtime::await_suspend(Coroutine::Handle h) const {
    BeginWait(h, CoroutineWait::Kind::UnscaledTime);
    h.promise().wait.until = Engine::Current().clock().unscaledTime + seconds;
}

void NextFrame::await_suspend(Coroutine::Handle h) const { BeginWait(h, CoroutineWait::Kind::NextFrame); }

void Coroutine::promise_type::BeginConditionWait(std::function<bool()> condition) {
    BeginWait(self(), CoroutineWait::Kind::Condition);
    wait.condition = std::move(condition);
}

SuspendForWait Coroutine::promise_type::await_transform(WaitFor&& w) {
    // A null or finished operation does not suspend the routine at all.
    if (!w.operation || w.operation->isDone()) return {true};
    BeginWait(self(), CoroutineWait::Kind::Operation);
    wait.operation = w.operation;
    return {false};
}

}  // namespace bc
